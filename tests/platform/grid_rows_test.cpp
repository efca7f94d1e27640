#include "platform/grid_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {
namespace {

using Rad = std::vector<std::string>;

GridRows Rader(int kolumner, const std::vector<Rad>& rader) {
  GridRows rows(kolumner);
  for (const Rad& rad : rader) rows.AddRow(rad);
  return rows;
}

TEST(GridRows, KeepsTextsOfEveryLengthCutOrPaddedToTheColumns) {
  // Lengths whose stored form takes one, two and three bytes, and characters beyond ASCII.
  const std::string lang(200, 'x');
  const std::string langre(20000, 'y');
  GridRows rows = Rader(3, {{"", lang, langre, "bortom"}, {"Höjd"}, {}});
  EXPECT_EQ(rows.RowCount(), 3);
  EXPECT_EQ(rows.Cell(0, 0), "");
  EXPECT_EQ(rows.Cell(1, 0), lang);
  EXPECT_EQ(rows.Cell(2, 0), langre);
  EXPECT_EQ(rows.Cell(3, 0), "");  // outside
  EXPECT_EQ(rows.Cell(0, 1), "Höjd");
  EXPECT_EQ(rows.Cell(2, 1), "");
  EXPECT_EQ(rows.Cell(0, 3), "");
  rows.SetCell(0, 3, "utanför");
  EXPECT_EQ(rows.RowCount(), 3);
}

TEST(GridRows, RowsOfViewsAndOfStringsAreStoredAlike) {
  // Views into a buffer that is overwritten after each row: the row keeps its own copy.
  std::string buffer = "abcdef";
  GridRows rows(3);
  const std::vector<std::string_view> forsta = {
      std::string_view(buffer).substr(0, 2), {}, std::string_view(buffer).substr(2)};
  rows.AddRow(forsta);
  buffer = "XYZXYZ";
  rows.AddRow(std::vector<std::string_view>{"Höjd", "m", "x", "bortom"});
  rows.AddRow(std::vector<std::string_view>{});
  const std::vector<Rad> vantat = {{"ab", "", "cdef"}, {"Höjd", "m", "x"}, {"", "", ""}};
  ASSERT_EQ(rows.RowCount(), 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(rows.Cell(c, r), vantat[r][c]) << c << "," << r;
}

TEST(GridRows, ARowGivenByItsFilledCellsIsStoredAsTheWholeRow) {
  // Column counts around whole bytes of the marks, up to the 64 a word of marks holds; each
  // row fills the columns of its pattern, some of them with empty texts.
  for (const int kolumner : {1, 7, 8, 9, 16, 63, 64, 70}) {
    SCOPED_TRACE(kolumner);
    GridRows given(kolumner), whole(kolumner);
    const int marks = std::min(kolumner, 64);
    for (const std::uint64_t monster :
         {0x0ull, 0x1ull, 0x5555555555555555ull, ~0x0ull, 0x8000000000000001ull, 0xF0ull}) {
      const std::uint64_t filled = marks == 64 ? monster : monster & ((1ull << marks) - 1);
      std::vector<std::string> texter;
      std::vector<std::string> rad(static_cast<std::size_t>(kolumner));
      for (int c = 0; c < marks; ++c) {
        if (!((filled >> c) & 1)) continue;
        std::string text;
        if (c % 5 != 3) {
          text = std::to_string(c) + "ö";
          text.append(static_cast<std::size_t>(c) * 3, 'x');
        }
        texter.push_back(text);
        rad[static_cast<std::size_t>(c)] = texter.back();
      }
      const std::vector<std::string_view> vyer(texter.begin(), texter.end());
      given.AddRow(filled, vyer);
      whole.AddRow(rad);
    }
    ASSERT_EQ(given.RowCount(), whole.RowCount());
    for (int r = 0; r < whole.RowCount(); ++r)
      for (int c = 0; c < kolumner; ++c)
        ASSERT_EQ(given.Cell(c, r), whole.Cell(c, r)) << c << "," << r;
    // Rewritten afterwards like any row.
    given.SetCell(0, 2, "ny");
    EXPECT_EQ(given.Cell(0, 2), "ny");
  }
}

TEST(GridRows, ARowOfFilledCellsThatDoNotMatchItsMarksIsRefused) {
  GridRows rows(3);
  const std::vector<std::string_view> tva = {"a", "b"};
  EXPECT_THROW(rows.AddRow(0b1000, std::span<const std::string_view>(tva).first(1)),
               std::invalid_argument);
  EXPECT_THROW(rows.AddRow(0b001, tva), std::invalid_argument);
  EXPECT_THROW(rows.AddRow(0b111, tva), std::invalid_argument);
  EXPECT_EQ(rows.RowCount(), 0);
  rows.AddRow(0b101, tva);
  EXPECT_EQ(rows.Cell(0, 0), "a");
  EXPECT_EQ(rows.Cell(1, 0), "");
  EXPECT_EQ(rows.Cell(2, 0), "b");
}

TEST(GridRows, EmptyRowsShareTheirBytesAndStayApartWhenWritten) {
  GridRows rows(3);
  for (int r = 0; r < 4; ++r) rows.AddRow(std::vector<std::string_view>{"", "", ""});
  rows.AddRow(std::vector<std::string>{"a"});
  rows.SetCell(1, 1, "b");
  rows.SetCell(0, 4, "");  // now empty as well
  rows.SetCell(2, 2, "c");
  const std::vector<Rad> vantat = {
      {"", "", ""}, {"", "b", ""}, {"", "", "c"}, {"", "", ""}, {"", "", ""}};
  ASSERT_EQ(rows.RowCount(), 5);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(rows.Cell(c, r), vantat[r][c]) << c << "," << r;
}

TEST(GridRows, CellsOfManyColumnsKeepTheirPlaces) {
  // Column counts around whole bytes of the row's marks; each row fills one column, or every
  // second or third; cells rewritten and cleared; then the rows widened by a byte's marks.
  for (const int kolumner : {1, 7, 8, 9, 16, 17, 40}) {
    SCOPED_TRACE(kolumner);
    const auto k = static_cast<std::size_t>(kolumner);
    std::vector<Rad> vantat;
    for (std::size_t fylld = 0; fylld < k; ++fylld) {
      vantat.emplace_back(k);
      vantat.back()[fylld] = std::to_string(fylld) + "k";
    }
    for (std::size_t steg : {2, 3}) {
      vantat.emplace_back(k);
      for (std::size_t c = 0; c < k; c += steg) vantat.back()[c] = std::string(c * 7, 'x');
    }
    GridRows rows(kolumner);
    for (const Rad& rad : vantat) rows.AddRow(rad);
    rows.SetCell(kolumner - 1, 0, "sist");
    vantat[0][k - 1] = "sist";
    rows.SetCell(0, 0, "");
    vantat[0][0] = "";
    rows.SetColCount(kolumner + 8);
    for (Rad& rad : vantat) rad.resize(k + 8);
    rows.SetCell(kolumner + 7, 1, "ny");
    vantat[1][k + 7] = "ny";
    ASSERT_EQ(rows.RowCount(), static_cast<int>(vantat.size()));
    for (std::size_t r = 0; r < vantat.size(); ++r)
      for (std::size_t c = 0; c < k + 8; ++c)
        ASSERT_EQ(rows.Cell(static_cast<int>(c), static_cast<int>(r)), vantat[r][c])
            << c << "," << r;
  }
}

TEST(GridRows, ACellRewrittenOftenLeavesItsRowAndTheOthersIntact) {
  GridRows rows = Rader(4, {{"a", "b", "c", "d"}, {"e"}});
  rows.Resize(1000);
  // Enough rewrites to have the dead bytes packed away several times.
  for (int i = 0; i < 100000; ++i) rows.SetCell(i % 4, i % 1000, std::to_string(i));
  EXPECT_EQ(rows.Cell(0, 0), "99000");
  EXPECT_EQ(rows.Cell(3, 999), "99999");
  EXPECT_EQ(rows.Cell(1, 1), "99001");
  rows.SetCell(2, 5, std::string(300, 'z'));
  rows.SetCell(2, 5, "kort");
  EXPECT_EQ(rows.Cell(2, 5), "kort");
  EXPECT_EQ(rows.Cell(1, 5), "99005");
}

TEST(GridRows, ColumnsAndRowsChangeAroundWhatIsKept) {
  GridRows rows = Rader(3, {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});
  rows.SetColCount(2);
  EXPECT_EQ(rows.Cell(1, 2), "h");
  EXPECT_EQ(rows.Cell(2, 2), "");
  rows.SetColCount(4);
  EXPECT_EQ(rows.Cell(2, 0), "");  // cut away before
  EXPECT_EQ(rows.Cell(3, 0), "");
  EXPECT_EQ(rows.Cell(0, 1), "d");
  rows.Resize(1);
  rows.Resize(3);
  EXPECT_EQ(rows.Cell(0, 0), "a");
  EXPECT_EQ(rows.Cell(0, 1), "");

  // The first rows stay, the rest follows them fitted to the columns.
  rows.ReplaceFrom(1, Rader(5, {{"1", "2", "3", "4", "5"}, {"6"}}));
  EXPECT_EQ(rows.ColCount(), 4);
  EXPECT_EQ(rows.RowCount(), 3);
  EXPECT_EQ(rows.Cell(1, 0), "b");
  EXPECT_EQ(rows.Cell(3, 1), "4");
  EXPECT_EQ(rows.Cell(0, 2), "6");
  rows.ReplaceFrom(1, GridRows());
  EXPECT_EQ(rows.RowCount(), 1);
  EXPECT_EQ(rows.Cell(1, 0), "b");
}

TEST(GridRows, RowsAppendedFollowTheirOwnFittedAndOutliveTheirSource) {
  GridRows rows = Rader(3, {{"a", "b", "c"}});
  rows.Resize(2);  // an empty row of its own
  {
    GridRows more = Rader(5, {{"1", "", "3", "4", "5"}, {}, {std::string(300, 'y')}});
    more.SetCell(1, 0, "2");
    rows.Append(std::move(more));
  }
  rows.Append(GridRows(3));
  rows.Append(Rader(2, {{"sist"}}));
  const std::vector<std::vector<std::string>> vantad = {
      {"a", "b", "c"}, {"", "", ""}, {"1", "2", "3"}, {"", "", ""}, {std::string(300, 'y'), "", ""},
      {"sist", "", ""}};
  ASSERT_EQ(rows.RowCount(), 6);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(rows.Cell(c, r), vantad[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
          << r << "," << c;
  // Rows taken over are written like the others, the empty ones each on its own.
  rows.SetCell(2, 3, "ny");
  rows.SetCell(0, 1, "egen");
  EXPECT_EQ(rows.Cell(2, 3), "ny");
  EXPECT_EQ(rows.Cell(0, 1), "egen");
  EXPECT_EQ(rows.Cell(2, 1), "");
  EXPECT_EQ(rows.Cell(0, 3), "");
}

}  // namespace
}  // namespace plat
