/*
 * Rows are stored by a bump allocator: Allocate hands out bytes from the newest block, and Store
 * writes a row there as a column bitmask followed by each filled cell's seven-bit length and text,
 * which Cell, Cells and RowSize walk the same way. Rows are never freed one by one. SetCell and
 * Resize count the bytes they abandon as dead, and CollectIfWasteful builds a fresh GridRows and
 * moves it over this one, which drops the old blocks; SetColCount and ReplaceFrom work the same
 * way. A single all-zero row, emptyRow_, is shared by every empty row and compared by pointer, so
 * each path that moves rows between two GridRows maps one's emptyRow_ to the other's.
 */
#include "platform/grid_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/short_text_copy.h"

namespace plat {

namespace {

// Cap on how large the doubling block size grows, and the fewest dead bytes before a repack is
// worth it: one MiB.
constexpr std::size_t kLargestBlock = std::size_t{1} << 20;

// Lengths are stored seven bits a byte, the high bit telling that another byte follows.
std::size_t LengthSize(std::size_t n) {
  // 300 takes two bytes: one step past 0x80 leaves 2, which ends the loop.
  std::size_t bytes = 1;
  for (; n >= 0x80; n >>= 7) ++bytes;
  return bytes;
}

// Low seven bits first: 300 is written as 0xAC (44 with the high bit set), then 0x02; returns the
// byte after the last one written.
char* PutLength(char* out, std::size_t n) {
  for (; n >= 0x80; n >>= 7) *out++ = static_cast<char>((n & 0x7f) | 0x80);
  *out++ = static_cast<char>(n);
  return out;
}

// Reverses PutLength, 0xAC then 0x02 giving 44 + 2 × 128 = 300, and returns the position just
// after the length; it stops only at a byte without the high bit.
const char* GetLength(const char* in, std::size_t& n) {
  n = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<std::uint8_t>(*in++);
    n |= static_cast<std::size_t>(byte & 0x7f) << shift;
    if (!(byte & 0x80)) return in;
  }
}

}  // namespace

// emptyRow_ is stored while still null, so Store allocates it (a mask of zero bits) instead of
// returning it; every initial row then points at that shared row.
GridRows::GridRows(int colCount, int rowCount) : colCount_(std::max(colCount, 1)) {
  emptyRow_ = Store(std::span<const std::string_view>());
  rows_.assign(static_cast<std::size_t>(std::max(rowCount, 0)), emptyRow_);
}

// When the request does not fit, the rest of the current block is abandoned and a block of the
// larger of size and nextBlock_ begins; block sizes run 256, 512, and so on up to 1 MiB. stored_
// counts every byte handed out, which CollectIfWasteful weighs against dead_.
char* GridRows::Allocate(std::size_t size) {
  if (size > left_) {
    const std::size_t block = std::max(size, nextBlock_);
    nextBlock_ = std::min(nextBlock_ * 2, kLargestBlock);
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(block));
    free_ = blocks_.back().get();
    left_ = block;
  }
  char* out = free_;
  free_ += size;
  left_ -= size;
  stored_ += size;
  return out;
}

template <class Text>
const char* GridRows::Store(std::span<const Text> cells) {
  // Cells beyond the column count are dropped; missing ones keep their zero bit and so read as
  // empty.
  const auto cols = std::min(cells.size(), static_cast<std::size_t>(colCount_));
  const std::size_t mask = MaskSize();
  std::size_t size = mask;
  for (std::size_t c = 0; c < cols; ++c)
    if (!cells[c].empty()) size += LengthSize(cells[c].size()) + cells[c].size();
  // Every cell empty: the one empty row serves, as a view's blank rows between its groups.
  if (size == mask && emptyRow_ != nullptr) return emptyRow_;
  // E.g. three columns holding "ab", "" and "xyz": one mask byte 0b101, then 2 'a' 'b', then 3 'x'
  // 'y' 'z', nine bytes in all.
  char* const row = Allocate(size);
  std::memset(row, 0, mask);
  char* out = row + mask;
  for (std::size_t c = 0; c < cols; ++c) {
    if (cells[c].empty()) continue;
    row[c / 8] = static_cast<char>(row[c / 8] | (1 << (c % 8)));
    out = CopyShortText(PutLength(out, cells[c].size()), cells[c]);
  }
  return row;
}

// Bytes the row takes, mask included, found by skipping each filled cell's length and text; used
// to count what a replaced row leaves dead.
std::size_t GridRows::RowSize(const char* row) const {
  const char* p = row + MaskSize();
  for (int c = 0; c < colCount_; ++c) {
    if (!Filled(row, c)) continue;
    std::size_t n = 0;
    p = GetLength(p, n) + n;
  }
  return static_cast<std::size_t>(p - row);
}

// The views point into the blocks, so they stay valid only until a repack or move-assignment
// replaces those blocks; row is not range checked.
std::vector<std::string_view> GridRows::Cells(int row) const {
  std::vector<std::string_view> cells(static_cast<std::size_t>(colCount_));
  const char* const stored = rows_[static_cast<std::size_t>(row)];
  const char* p = stored + MaskSize();
  for (int c = 0; c < colCount_; ++c) {
    if (!Filled(stored, c)) continue;
    std::size_t n = 0;
    p = GetLength(p, n);
    cells[static_cast<std::size_t>(c)] = {p, n};
    p += n;
  }
  return cells;
}

std::string_view GridRows::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= RowCount()) return {};
  const char* const stored = rows_[static_cast<std::size_t>(row)];
  if (!Filled(stored, col)) return {};
  const char* p = stored + MaskSize();
  std::size_t n = 0;
  for (int c = 0; c < col; ++c)
    if (Filled(stored, c)) p = GetLength(p, n) + n;
  p = GetLength(p, n);
  return {p, n};
}

void GridRows::SetCell(int col, int row, std::string_view text) {
  if (col < 0 || row < 0 || col >= colCount_ || row >= RowCount()) return;
  const char*& stored = rows_[static_cast<std::size_t>(row)];
  std::vector<std::string_view> cells = Cells(row);
  // The new text may lie inside the row it replaces; that row stays where it is meanwhile.
  cells[static_cast<std::size_t>(col)] = text;
  const char* old = stored;
  stored = Store(std::span<const std::string_view>(cells));
  // The shared empty row stays in use by other rows, so only a row of its own counts as dead.
  if (old != emptyRow_) dead_ += RowSize(old);
  // Runs only after Store has copied the new text, since a repack frees blocks the text may point
  // into.
  CollectIfWasteful();
}

void GridRows::AddRow(std::span<const std::string> cells) { rows_.push_back(Store(cells)); }

void GridRows::AddRow(std::span<const std::string_view> cells) { rows_.push_back(Store(cells)); }

void GridRows::AddRow(std::uint64_t filled, std::span<const std::string_view> texts) {
  // The shift is done only below 64 columns, where it is defined; with 64 or more columns every
  // bit of filled names a column.
  if (colCount_ < 64 && (filled >> colCount_) != 0)
    throw std::invalid_argument("grid row: a cell beyond the columns");
  // Only the filled columns are visited: a view's rows leave most of their cells empty.
  const std::size_t mask = MaskSize();
  std::size_t size = mask;
  const auto differ = [] { throw std::invalid_argument("grid row: texts and cells differ"); };
  std::uint64_t bits = filled;
  for (const std::string_view text : texts) {
    if (bits == 0) differ();
    // bits & -bits isolates the lowest set bit, so texts pair with columns in ascending order:
    // filled 0b1010 with texts "a" and "" gives "a" to column 1 and clears column 3, leaving 0b10.
    const std::uint64_t bit = bits & -bits;
    bits ^= bit;
    if (text.empty()) filled &= ~bit;
    else size += LengthSize(text.size()) + text.size();
  }
  if (bits != 0) differ();
  if (filled == 0) {
    rows_.push_back(emptyRow_);
    return;
  }
  char* const row = Allocate(size);
  std::memset(row, 0, mask);
  // The mask takes filled's bytes lowest first, matching Filled's bit c % 8 of byte c / 8; columns
  // from 64 on stay zero.
  for (std::size_t i = 0; i < mask && i < sizeof filled; ++i)
    row[i] = static_cast<char>(filled >> (8 * i));
  char* out = row + mask;
  for (const std::string_view text : texts)
    if (!text.empty()) out = CopyShortText(PutLength(out, text.size()), text);
  rows_.push_back(row);
}

void GridRows::Resize(int n) {
  n = std::max(n, 0);
  // Rows cut off count as dead unless they were the shared empty row.
  for (int r = n; r < RowCount(); ++r)
    if (rows_[static_cast<std::size_t>(r)] != emptyRow_)
      dead_ += RowSize(rows_[static_cast<std::size_t>(r)]);
  rows_.resize(static_cast<std::size_t>(n), emptyRow_);
  CollectIfWasteful();
}

void GridRows::SetColCount(int n) {
  n = std::max(n, 1);
  if (n == colCount_) return;
  // Each row is copied out of these blocks into fitted's before the move-assignment frees them;
  // the shared empty row maps to fitted's own.
  GridRows fitted(n);
  fitted.rows_.reserve(rows_.size());
  for (int r = 0; r < RowCount(); ++r) {
    const std::vector<std::string_view> cells = Cells(r);
    fitted.rows_.push_back(rows_[static_cast<std::size_t>(r)] == emptyRow_
                               ? fitted.emptyRow_
                               : fitted.Store(std::span<const std::string_view>(cells)));
  }
  *this = std::move(fitted);
}

void GridRows::ReplaceFrom(int first, GridRows rest) {
  first = std::clamp(first, 0, RowCount());
  // The head rows are copied into rest's storage, since this object's blocks go when rest is moved
  // in.
  rest.SetColCount(colCount_);
  std::vector<const char*> head;
  for (int r = 0; r < first; ++r) {
    const char* row = rows_[static_cast<std::size_t>(r)];
    head.push_back(row == emptyRow_ ? rest.emptyRow_
                                    : rest.Store(std::span<const std::string_view>(Cells(r))));
  }
  // In place: the list of a large view usually has room for the few rows put before it.
  rest.rows_.insert(rest.rows_.begin(), head.begin(), head.end());
  *this = std::move(rest);
}

void GridRows::Reserve(int rows) { rows_.reserve(static_cast<std::size_t>(std::max(rows, 0))); }

void GridRows::Append(GridRows more) {
  more.SetColCount(colCount_);
  const std::size_t first = rows_.size();
  rows_.insert(rows_.end(), more.rows_.begin(), more.rows_.end());
  // more's shared empty row becomes ours, so pointer comparisons with emptyRow_ still recognise
  // those rows.
  std::replace(rows_.begin() + static_cast<std::ptrdiff_t>(first), rows_.end(), more.emptyRow_,
               emptyRow_);
  // Moving the unique_ptrs leaves the arrays where they are, so the appended row pointers stay
  // valid.
  std::move(more.blocks_.begin(), more.blocks_.end(), std::back_inserter(blocks_));
  stored_ += more.stored_;
  dead_ += more.dead_;
}

void GridRows::CollectIfWasteful() {
  // Repacks only when at least 1 MiB is dead and dead bytes are half or more of all stored: 1.5
  // MiB dead out of 3 MiB repacks; 0.9 MiB dead never does.
  if (dead_ < kLargestBlock || dead_ * 2 < stored_) return;
  GridRows packed(colCount_);
  packed.rows_.reserve(rows_.size());
  for (int r = 0; r < RowCount(); ++r)
    packed.rows_.push_back(rows_[static_cast<std::size_t>(r)] == emptyRow_
                               ? packed.emptyRow_
                               : packed.Store(std::span<const std::string_view>(Cells(r))));
  *this = std::move(packed);
}

}  // namespace plat
