// A file of fixed-size records, as the project file and its side files are stored: no header,
// record n at byte n × record size. Every failure raises IoError naming the file; the
// destructor closes the file, so it is closed on every path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace plat {

class RecordFile {
 public:
  RecordFile(std::string path, std::size_t record_size);
  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Each of these closes a file that is still open first and leaves the position at record 0.
  void Open();          // an existing file, for reading and writing
  void OpenReadOnly();  // an existing file, for reading only
  void Create();        // a new empty file for reading and writing; an existing one is emptied
  // A new empty file; a file of that name that exists already fails and stays as it was.
  void CreateNew();

  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  // Positions on record n, 0 <= n <= Size(); Size() is where a record is appended.
  void Seek(std::int64_t record);
  std::int64_t Position() const { return position_; }

  // One whole record at the position, which then moves on by one. `record` holds exactly
  // RecordSize() bytes. A record that is missing, or cut short at the end, cannot be read.
  void Read(std::span<std::uint8_t> record);
  void Write(std::span<const std::uint8_t> record);

  // Many whole records from the position on in one call, for passes over a whole file; the
  // position then moves on by their number. `records` holds a whole number of records. When
  // one of them cannot be read or written the error names it and the position stays.
  void ReadRecords(std::span<std::uint8_t> records);
  void WriteRecords(std::span<const std::uint8_t> records);

  // Whole records only: a trailing part of a record does not count.
  std::int64_t Size() const;
  bool Eof() const { return position_ >= Size(); }

  // Cuts the file at the position, which becomes its end.
  void Truncate();
  // What was written reaches the disk before this returns.
  void Sync();

  const std::string& Path() const { return path_; }
  std::size_t RecordSize() const { return record_size_; }

  static void Erase(const std::string& path);
  // True for an existing file that is not a directory.
  static bool Exists(const std::string& path);

 private:
  void OpenWith(int flags, const char* failure);
  void RequireOpen() const;
  void CheckBufferSize(std::size_t size) const;
  std::int64_t CheckRecordsSize(std::size_t size) const;
  std::int64_t RecordsIn(std::size_t bytes) const;
  [[noreturn]] void Fail(const std::string& what) const;

  std::string path_;
  std::size_t record_size_;
  int fd_ = -1;
  std::int64_t position_ = 0;
};

}  // namespace plat
