/*
 * Checks MangdPost against its fixed 67-byte layout with the shared layout checker, then reads one
 * filled record's bytes back.
 */
#include "project/mangd_post.h"

#include <gtest/gtest.h>

#include "post_layout.h"

namespace project {
namespace {

using Falt = post_layout::Text<MangdPost>;
using Tal = post_layout::Int16<MangdPost>;

TEST(MangdPost, FieldsLieAtTheirOffsets) {
  // A text field is a length byte plus its capacity: Fabrikat 0–30, Beteckning 31–61, Mangd 62–63,
  // Enhet 64–66.
  post_layout::ExpectLayout<MangdPost>(
      67,
      {Falt{"Fabrikat", 0, 30, &MangdPost::Fabrikat, &MangdPost::SetFabrikat},
       Falt{"Beteckning", 31, 30, &MangdPost::Beteckning, &MangdPost::SetBeteckning},
       Falt{"Enhet", 64, 2, &MangdPost::Enhet, &MangdPost::SetEnhet}},
      {Tal{"Mangd", 62, &MangdPost::Mangd, &MangdPost::SetMangd}});
}

TEST(MangdPost, AnItemOfTheCount) {
  MangdPost post;
  post.SetFabrikat("Lenhovda");
  post.SetBeteckning("Ångström 300x1000");
  post.SetMangd(4);
  post.SetEnhet("st");
  // 17 counts characters, while in UTF-8 the name is 19 bytes, so lengths count Windows-1252
  // bytes.
  EXPECT_EQ(post.Bytes()[31], 17);
  EXPECT_EQ(post.Bytes()[32], 0xC5);
  // The count is stored low byte first.
  EXPECT_EQ(post.Bytes()[62], 4);
  EXPECT_EQ(post.Bytes()[63], 0);
  EXPECT_EQ(post.Bytes()[64], 2);
  EXPECT_EQ(post.Enhet(), "st");
  EXPECT_EQ(post.Beteckning(), "Ångström 300x1000");
}

}  // namespace
}  // namespace project
