/*
 * Keeps a POSIX descriptor as a file of fixed-size records, with the position held in the object
 * as a record number. Reads and writes use pread and pwrite at position × record size, then move
 * the position on. Each way of opening goes through OpenWith, which closes an earlier descriptor,
 * resets the position and accepts only regular files. Calls interrupted by a signal are retried,
 * and I/O failures reach Fail, which throws IoError with the path.
 */
#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "platform/errors.h"

namespace plat {

namespace {

std::string RecordText(const char* action, std::int64_t record) {
  return std::string(action) + " post " + std::to_string(record);
}

}  // namespace

RecordFile::RecordFile(std::string path, std::size_t record_size)
    : path_(std::move(path)), record_size_(record_size) {
  // Size, RecordsIn and CheckRecordsSize all divide by the record size.
  if (record_size_ == 0) throw std::invalid_argument("record size 0");
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

// Setting the other object's descriptor to -1 leaves the descriptor with one owner to close it.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : path_(std::move(other.path_)),
      record_size_(other.record_size_),
      fd_(std::exchange(other.fd_, -1)),
      position_(other.position_) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  // Without this check, a self-move would close the descriptor it then keeps.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    path_ = std::move(other.path_);
    record_size_ = other.record_size_;
    fd_ = std::exchange(other.fd_, -1);
    position_ = other.position_;
  }
  return *this;
}

void RecordFile::Open() { OpenWith(O_RDWR, "kan inte öppna filen"); }

void RecordFile::OpenReadOnly() { OpenWith(O_RDONLY, "kan inte öppna filen"); }

void RecordFile::Create() { OpenWith(O_RDWR | O_CREAT | O_TRUNC, "kan inte skapa filen"); }

void RecordFile::CreateNew() { OpenWith(O_RDWR | O_CREAT | O_EXCL, "kan inte skapa filen"); }

void RecordFile::OpenWith(int flags, const char* failure) {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  // If the new open fails, the object stays closed at record 0.
  position_ = 0;
  int fd;
  // Not blocking, so a named pipe is refused below instead of waiting for a writer; on a
  // regular file the flag has no effect.
  do {
    // O_CLOEXEC keeps the descriptor from programs started later, and the umask reduces 0666 when
    // a file is created.
    fd = ::open(path_.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) Fail(failure);
  // A directory opens for reading on Linux, and a pipe or a device opens too, but only a
  // regular file is a file of records.
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    Fail(failure);
  }
  fd_ = fd;
}

void RecordFile::Close() {
  if (fd_ < 0) return;
  // fd_ is cleared before close, so a failing close still leaves the object closed and the
  // destructor does not close it again. EINTR is not reported.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0 && errno != EINTR) Fail("kan inte stänga filen");
}

void RecordFile::Seek(std::int64_t record) {
  RequireOpen();
  // Size() itself is allowed, so a file of 3 records accepts Seek(3) for appending but not
  // Seek(4).
  if (record < 0 || record > Size()) Fail(RecordText("kan inte söka till", record));
  position_ = record;
}

void RecordFile::Read(std::span<std::uint8_t> record) {
  RequireOpen();
  CheckBufferSize(record.size());
  ReadRecords(record);
}

void RecordFile::Write(std::span<const std::uint8_t> record) {
  RequireOpen();
  CheckBufferSize(record.size());
  WriteRecords(record);
}

void RecordFile::ReadRecords(std::span<std::uint8_t> records) {
  RequireOpen();
  const std::int64_t count = CheckRecordsSize(records.size());
  const auto offset = static_cast<off_t>(position_ * static_cast<std::int64_t>(record_size_));
  std::size_t done = 0;
  while (done < records.size()) {
    const ssize_t n = ::pread(fd_, records.data() + done, records.size() - done,
                              offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // pread may return fewer bytes, so the loop resumes at done, and 0 means the end of the file.
    // With 100-byte records, reading 3 from position 2 and stopping after 150 bytes names record
    // 3. The position moves only after the loop, so it stays.
    if (n <= 0) Fail(RecordText("kan inte läsa", position_ + RecordsIn(done)));
    done += static_cast<std::size_t>(n);
  }
  position_ += count;
}

void RecordFile::WriteRecords(std::span<const std::uint8_t> records) {
  RequireOpen();
  const std::int64_t count = CheckRecordsSize(records.size());
  const auto offset = static_cast<off_t>(position_ * static_cast<std::int64_t>(record_size_));
  std::size_t done = 0;
  while (done < records.size()) {
    const ssize_t n = ::pwrite(fd_, records.data() + done, records.size() - done,
                               offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes fails too, so the loop cannot spin without progress.
    if (n <= 0) Fail(RecordText("kan inte skriva", position_ + RecordsIn(done)));
    done += static_cast<std::size_t>(n);
  }
  position_ += count;
}

std::int64_t RecordFile::Size() const {
  RequireOpen();
  struct stat info;
  if (::fstat(fd_, &info) != 0) Fail("kan inte läsa filens storlek");
  // Integer division drops a trailing part, so 250 bytes of 100-byte records is 2.
  return static_cast<std::int64_t>(info.st_size) / static_cast<std::int64_t>(record_size_);
}

void RecordFile::Truncate() {
  RequireOpen();
  const auto length = static_cast<off_t>(position_ * static_cast<std::int64_t>(record_size_));
  int result;
  do {
    result = ::ftruncate(fd_, length);
  } while (result != 0 && errno == EINTR);
  if (result != 0) Fail("kan inte korta filen");
}

void RecordFile::Sync() {
  RequireOpen();
  int result;
  do {
    result = ::fsync(fd_);
  } while (result != 0 && errno == EINTR);
  if (result != 0) Fail("kan inte skriva filen");
}

void RecordFile::Erase(const std::string& path) {
  if (::unlink(path.c_str()) != 0) throw IoError("kan inte radera filen", path);
}

bool RecordFile::Exists(const std::string& path) {
  struct stat info;
  // stat follows symbolic links, and anything that is not a directory counts, a pipe included,
  // though OpenWith accepts only regular files.
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

void RecordFile::RequireOpen() const {
  if (fd_ < 0) Fail("filen är inte öppen");
}

void RecordFile::CheckBufferSize(std::size_t size) const {
  if (size != record_size_) throw std::invalid_argument("record buffer of the wrong size");
}

std::int64_t RecordFile::CheckRecordsSize(std::size_t size) const {
  // 250 bytes of 100-byte records would be two and a half records, and fails.
  if (size % record_size_ != 0) throw std::invalid_argument("records buffer of a part record");
  return RecordsIn(size);
}

std::int64_t RecordFile::RecordsIn(std::size_t bytes) const {
  return static_cast<std::int64_t>(bytes / record_size_);
}

void RecordFile::Fail(const std::string& what) const { throw IoError(what, path_); }

}  // namespace plat
