// Reading and writing record n of a file of records into a record class such as IndataPost
// or AnvandarPost; the file's record size must be the class's kSize.
#pragma once

#include <cstdint>

#include "platform/record_file.h"

namespace project {

// Positions on record n and reads it; the position then stands on record n + 1.
template <class Post>
Post ReadPost(plat::RecordFile& file, std::int64_t n) {
  Post post;
  file.Seek(n);
  file.Read(post.Bytes());
  return post;
}

// Positions on record n (at most the file's size, which appends) and writes the whole record.
template <class Post>
void WritePost(plat::RecordFile& file, std::int64_t n, const Post& post) {
  file.Seek(n);
  file.Write(post.Bytes());
}

}  // namespace project
