/*
 * Checks RadiatorPost's byte layout: a 266-byte record with an Int16 Version at offset 0, then
 * text fields that each start with a length byte followed by room for their capacity. The second
 * test fills a header record and a radiator record, then reads single bytes back from each.
 */
#include "project/radiator_post.h"

#include <gtest/gtest.h>

#include "post_layout.h"

namespace project {
namespace {

using Falt = post_layout::Text<RadiatorPost>;
using Tal = post_layout::Int16<RadiatorPost>;

// Each text's offset plus one length byte plus its capacity gives the next offset. For example,
// Beteckning at 2 + 1 + 30 = 33, where Hojd begins, and Info2 at 174 + 1 + 91 ends the record at
// 266.
TEST(RadiatorPost, FieldsLieAtTheirOffsets) {
  post_layout::ExpectLayout<RadiatorPost>(
      266,
      {Falt{"Beteckning", 2, 30, &RadiatorPost::Beteckning, &RadiatorPost::SetBeteckning},
       Falt{"Hojd", 33, 5, &RadiatorPost::Hojd, &RadiatorPost::SetHojd},
       Falt{"Bredd", 39, 5, &RadiatorPost::Bredd, &RadiatorPost::SetBredd},
       Falt{"MaxEffekt", 45, 5, &RadiatorPost::MaxEffekt, &RadiatorPost::SetMaxEffekt},
       Falt{"Vattenvolym", 51, 5, &RadiatorPost::Vattenvolym, &RadiatorPost::SetVattenvolym},
       Falt{"Tillopp", 57, 5, &RadiatorPost::Tillopp, &RadiatorPost::SetTillopp},
       Falt{"Retur", 63, 5, &RadiatorPost::Retur, &RadiatorPost::SetRetur},
       Falt{"Rum", 69, 5, &RadiatorPost::Rum, &RadiatorPost::SetRum},
       Falt{"NFaktor", 75, 17, &RadiatorPost::NFaktor, &RadiatorPost::SetNFaktor},
       Falt{"Info1", 93, 80, &RadiatorPost::Info1, &RadiatorPost::SetInfo1},
       Falt{"Info2", 174, 91, &RadiatorPost::Info2, &RadiatorPost::SetInfo2}},
      {Tal{"Version", 0, &RadiatorPost::Version, &RadiatorPost::SetVersion}});
}

TEST(RadiatorPost, AHeaderAndARadiatorAsTheCatalogueProgramWritesThem) {
  RadiatorPost header;
  header.SetVersion(1);
  header.SetTillopp("75");
  header.SetRetur("65");
  header.SetRum("20");
  header.SetInfo1("Purmo Compact, vit");
  EXPECT_EQ(header.Bytes()[0], 1);
  // Byte 57 is Tillopp's length byte, 2 for "75", and its characters follow from byte 58.
  EXPECT_EQ(header.Bytes()[57], 2);
  EXPECT_EQ(header.Bytes()[58], '7');
  EXPECT_EQ(header.Bytes()[94], 'P');

  RadiatorPost radiator;
  radiator.SetBeteckning("C22 600x800");
  radiator.SetNFaktor("1,33");
  // Byte 2 is Beteckning's length, 11 for "C22 600x800". NFaktor's text starts at 76, after its
  // length byte at 75, and keeps the comma as written.
  EXPECT_EQ(radiator.Bytes()[2], 11);
  EXPECT_EQ(radiator.Bytes()[76], '1');
  EXPECT_EQ(radiator.NFaktor(), "1,33");
}

}  // namespace
}  // namespace project
