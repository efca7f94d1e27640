/*
 * Checks AnvandarPost, a 277-byte record holding a user name and a directory. Each is stored as a
 * length byte followed by one byte per character: the name's length byte at 0 with room for 20
 * characters, the directory's at 21 with room for 255, so 1 + 20 + 1 + 255 = 277. Setters cut
 * longer texts, and getters clamp a stored length above the capacity. A shorter rewrite leaves the
 * old bytes after the new text, and a buffer of the wrong size is refused.
 */
#include "project/anvandar_post.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace project {
namespace {

TEST(AnvandarPost, NameAndDirectoryAtTheirOffsets) {
  AnvandarPost post;
  EXPECT_EQ(AnvandarPost::kSize, 277u);
  post.SetAnvandarNamn("Åsa");
  post.SetBibliotek("/hem/åsa/projekt");
  const auto bytes = post.Bytes();
  // Three characters, with Å stored as the single byte 0xC5.
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[1], 0xC5);
  EXPECT_EQ(bytes[2], 's');
  // The directory's 16 characters start at 22, so the å after "/hem/" lands at 27, and byte 38
  // onwards stays zero.
  EXPECT_EQ(bytes[21], 16);
  EXPECT_EQ(bytes[22], '/');
  EXPECT_EQ(bytes[27], 0xE5);
  EXPECT_EQ(post.AnvandarNamn(), "Åsa");
  EXPECT_EQ(post.Bibliotek(), "/hem/åsa/projekt");
  EXPECT_TRUE(std::all_of(bytes.begin() + 4, bytes.begin() + 21, [](auto b) { return b == 0; }));
  EXPECT_TRUE(std::all_of(bytes.begin() + 38, bytes.end(), [](auto b) { return b == 0; }));
}

TEST(AnvandarPost, TextsAreCutAndClamped) {
  AnvandarPost post;
  post.SetAnvandarNamn("Projektnummer 2024-0117");  // 23 characters
  EXPECT_EQ(post.AnvandarNamn(), "Projektnummer 2024-0");
  post.SetBibliotek(std::string(300, 'd'));
  EXPECT_EQ(post.Bibliotek(), std::string(255, 'd'));
  EXPECT_EQ(post.Bytes()[21], 255);

  // Bytes() gives writable access, so this plants a length above the capacity; reading still stops
  // at 20 characters.
  post.Bytes()[0] = 200;  // a name claiming more than its 20 characters
  EXPECT_EQ(post.AnvandarNamn(), "Projektnummer 2024-0");
}

TEST(AnvandarPost, ShorterRewriteKeepsTheBytesAfterTheText) {
  std::vector<std::uint8_t> stored(AnvandarPost::kSize, 'z');
  stored[0] = 4;
  stored[21] = 0;
  AnvandarPost post(stored);
  EXPECT_EQ(post.AnvandarNamn(), "zzzz");
  EXPECT_EQ(post.Bibliotek(), "");
  post.SetAnvandarNamn("Bo");
  EXPECT_EQ(post.AnvandarNamn(), "Bo");
  // Only the length byte and the two new characters are written, so the old third character
  // survives.
  EXPECT_EQ(post.Bytes()[3], 'z');
  EXPECT_EQ(post.Bytes()[21], 0);
}

TEST(AnvandarPost, WrongBufferSizeIsRefused) {
  std::vector<std::uint8_t> bytes(100);
  EXPECT_THROW(AnvandarPost{bytes}, std::invalid_argument);
}

}  // namespace
}  // namespace project
