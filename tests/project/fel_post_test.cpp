/*
 * Checks FelPost, a 79-byte record holding a 16-bit number and two length-prefixed texts. Its
 * layout is checked through the shared post_layout checker, and one full error is written and read
 * back.
 */
#include "project/fel_post.h"

#include <gtest/gtest.h>

#include "post_layout.h"

namespace project {
namespace {

using Falt = post_layout::Text<FelPost>;
using Tal = post_layout::Int16<FelPost>;

TEST(FelPost, FieldsLieAtTheirOffsets) {
  // Rumsnamn's length byte at 2 plus 15 characters ends at 17, and Felmeddelande's at 18 plus 60
  // ends at 78, which gives the 79 bytes.
  post_layout::ExpectLayout<FelPost>(
      79,
      {Falt{"Rumsnamn", 2, 15, &FelPost::Rumsnamn, &FelPost::SetRumsnamn},
       Falt{"Felmeddelande", 18, 60, &FelPost::Felmeddelande, &FelPost::SetFelmeddelande}},
      {Tal{"Nr", 0, &FelPost::Nr, &FelPost::SetNr}});
}

TEST(FelPost, AnErrorAsTheChecksWriteIt) {
  FelPost post;
  post.SetNr(32767);
  post.SetRumsnamn("12 Förråd och städ");
  post.SetFelmeddelande("Summa radiatoreffekt är mindre än transmissionsbehovet");
  // 32767 is 0x7FFF, stored with its low byte first.
  EXPECT_EQ(post.Bytes()[0], 0xFF);
  EXPECT_EQ(post.Bytes()[1], 0x7F);
  EXPECT_EQ(post.Rumsnamn(), "12 Förråd och s");
  // The length byte is at 2 and "12 F" fills 3 to 6, so ö lies at 7, one byte wide.
  EXPECT_EQ(post.Bytes()[2 + 1 + 4], 0xF6);  // ö
  EXPECT_EQ(post.Felmeddelande(), "Summa radiatoreffekt är mindre än transmissionsbehovet");
}

}  // namespace
}  // namespace project
