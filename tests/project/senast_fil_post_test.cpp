/*
 * Checks SenastFilPost's 260-byte layout: Int16 reserves at 0 and 2, then a file name of up to 255
 * characters with its length byte at 4. It also checks that an over-long path is cut to fit.
 */
#include "project/senast_fil_post.h"

#include <gtest/gtest.h>

#include <string>

#include "post_layout.h"

namespace project {
namespace {

using Falt = post_layout::Text<SenastFilPost>;
using Tal = post_layout::Int16<SenastFilPost>;

TEST(SenastFilPost, FieldsLieAtTheirOffsets) {
  post_layout::ExpectLayout<SenastFilPost>(
      260, {Falt{"FilNamn", 4, 255, &SenastFilPost::FilNamn, &SenastFilPost::SetFilNamn}},
      {Tal{"Reserv1", 0, &SenastFilPost::Reserv1, &SenastFilPost::SetReserv1},
       Tal{"Reserv2", 2, &SenastFilPost::Reserv2, &SenastFilPost::SetReserv2}});
}

TEST(SenastFilPost, APathOfTheLongestLengthFillsTheRecord) {
  SenastFilPost post;
  const std::string path = "/hem/åsa/" + std::string(260, 'p') + ".kdi";
  post.SetFilNamn(path);
  // The path is longer than the field, so the length byte holds the capacity, 255.
  EXPECT_EQ(post.Bytes()[4], 255);
  EXPECT_EQ(post.FilNamn(), path.substr(0, 256));  // å is two bytes here, one in the record
  // The text starts at byte 5, so byte 10 is the path's sixth character, stored as a single byte.
  EXPECT_EQ(post.Bytes()[4 + 6], 0xE5);
}

}  // namespace
}  // namespace project
