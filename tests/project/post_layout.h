// A small record class checked against its layout as the file format fixes it, written out
// apart from the implementation: each field's offset and size with its accessors. Every byte
// must belong to exactly one field, and each setter may touch only its own field's bytes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace project::post_layout {

template <class Post>
struct Text {
  const char* name;
  std::size_t offset;
  std::size_t capacity;
  std::string (Post::*get)() const;
  void (Post::*set)(std::string_view);
};

template <class Post>
struct Int16 {
  const char* name;
  std::size_t offset;
  std::int16_t (Post::*get)() const;
  void (Post::*set)(std::int16_t);
};

template <class Post>
std::vector<std::size_t> ChangedBytes(const Post& post) {
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < Post::kSize; ++i)
    if (post.Bytes()[i] != 0) changed.push_back(i);
  return changed;
}

inline std::vector<std::size_t> Range(std::size_t from, std::size_t count) {
  std::vector<std::size_t> range(count);
  for (std::size_t i = 0; i < count; ++i) range[i] = from + i;
  return range;
}

template <class Post>
void ExpectLayout(std::size_t size, const std::vector<Text<Post>>& texts,
                  const std::vector<Int16<Post>>& ints) {
  EXPECT_EQ(Post::kSize, size);
  std::vector<int> uses(Post::kSize, 0);
  for (const auto& f : texts)
    for (std::size_t i = 0; i <= f.capacity; ++i) ++uses.at(f.offset + i);
  for (const auto& f : ints) ++uses.at(f.offset), ++uses.at(f.offset + 1);
  EXPECT_EQ(std::count(uses.begin(), uses.end(), 1), static_cast<long>(Post::kSize));

  const Post zero;
  EXPECT_EQ(ChangedBytes(zero), std::vector<std::size_t>{});

  for (const auto& f : texts) {
    SCOPED_TRACE(f.name);
    Post post;
    std::string text;
    for (std::size_t i = 0; i < f.capacity; ++i) text += static_cast<char>('a' + i % 26);
    (post.*f.set)(text + "ÅÄÖ");  // one character too many is cut
    EXPECT_EQ(ChangedBytes(post), Range(f.offset, f.capacity + 1));
    EXPECT_EQ(post.Bytes()[f.offset], f.capacity);
    EXPECT_EQ((post.*f.get)(), text);

    Post raw;
    raw.Bytes()[f.offset] = 2;
    raw.Bytes()[f.offset + 1] = 0xC5;  // Å in Windows-1252
    raw.Bytes()[f.offset + 2] = 'x';
    // After the length: no part of the text (a field of capacity 2 may end the record).
    if (f.offset + 3 < Post::kSize) raw.Bytes()[f.offset + 3] = 'y';
    EXPECT_EQ((raw.*f.get)(), "Åx");
  }

  for (const auto& f : ints) {
    SCOPED_TRACE(f.name);
    Post post;
    (post.*f.set)(-12345);  // 0xCFC7
    EXPECT_EQ(ChangedBytes(post), Range(f.offset, 2));
    EXPECT_EQ(post.Bytes()[f.offset], 0xC7);
    EXPECT_EQ(post.Bytes()[f.offset + 1], 0xCF);
    EXPECT_EQ((post.*f.get)(), -12345);
  }

  std::vector<std::uint8_t> stored(Post::kSize);
  for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<std::uint8_t>(i * 7 + 3);
  EXPECT_TRUE(std::ranges::equal(Post(stored).Bytes(), stored));
  stored.pop_back();
  EXPECT_THROW(Post{stored}, std::invalid_argument);
}

}  // namespace project::post_layout
