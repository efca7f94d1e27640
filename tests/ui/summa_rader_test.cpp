// The summary's rows built in memory: cells written while their rows are open, rewritten
// after the rows were packed, and the rows shown also when the build ends by an error.
#include "ui/main_window/sammanstallning/summa_rader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/scripted_backend.h"
#include "platform/string_grid.h"
#include "ui/main_window/grids/summa_grid.h"

namespace {

using summa_grid::kForstaRad;

class SummaRaderTest : public ::testing::Test {
 protected:
  // The summary grid's two heading rows above an old view that the build replaces.
  SummaRaderTest() {
    grid.SetCell(0, 0, "Rubrik");
    grid.SetCell(1, 5, "gammal");
  }
  std::string Cell(int col, int row) const { return grid.Cell(col, row); }

  plat::ScriptedBackend backend;
  plat::Application app{backend};
  plat::Form main{app, "Main", "Kalorvik"};
  plat::StringGrid grid{&main, "StringGrid2", 3, 9, kForstaRad};
};

TEST_F(SummaRaderTest, EveryRowWrittenStandsInTheGridAfterTheHeadings) {
  // Enough rows to have the open ones packed many times; each row's cells written in turn,
  // one left empty, one written twice, one written again from a row further on.
  constexpr int kRader = 5000;
  SummaRader::Bygg(grid, 3, [](SummaRader& r) {
    for (int n = 0; n < kRader; ++n) {
      r.NastaRad();
      const int rad = r.Rad();
      r.Skriv(0, rad, std::to_string(n));
      r.Skriv(2, rad, "först");
      r.Skriv(2, rad, n % 2 ? std::string(300, 'x') : "Kök åäö");
      if (n > 0) r.Skriv(1, rad - 1, "efter " + std::to_string(n));
    }
  });
  EXPECT_EQ(grid.RowCount(), kForstaRad + kRader + 1);
  EXPECT_EQ(Cell(0, 0), "Rubrik");
  for (int n = 0; n < kRader; ++n) {
    const int rad = kForstaRad + n;
    ASSERT_EQ(Cell(0, rad), std::to_string(n)) << n;
    EXPECT_EQ(Cell(1, rad), n + 1 < kRader ? "efter " + std::to_string(n + 1) : "") << n;
    EXPECT_EQ(Cell(2, rad), n % 2 ? std::string(300, 'x') : "Kök åäö") << n;
  }
  // The row below the counter, which the build always has, stays empty.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(Cell(c, kForstaRad + kRader), "") << c;
}

TEST_F(SummaRaderTest, ACellWrittenEmptyIsEmptyWhereverItsRowIs) {
  // Cleared while open, cleared after packing, and written again after being cleared.
  SummaRader::Bygg(grid, 3, [](SummaRader& r) {
    for (int n = 0; n < 3000; ++n) {
      r.NastaRad();
      r.Skriv(0, r.Rad(), std::to_string(n) + "a");
      r.Skriv(1, r.Rad(), "b");
      r.Skriv(1, r.Rad(), "");
      if (n % 3 == 0) r.Skriv(1, r.Rad(), "igen");
    }
    r.Skriv(0, kForstaRad + 10, "");
  });
  for (int n = 0; n < 3000; ++n) {
    const int rad = kForstaRad + n;
    ASSERT_EQ(Cell(0, rad), n == 10 ? "" : std::to_string(n) + "a") << n;
    ASSERT_EQ(Cell(1, rad), n % 3 == 0 ? "igen" : "") << n;
  }
}

TEST_F(SummaRaderTest, WholeRowsStandBesideCellsWrittenOneByOne) {
  // Rows written whole, with empty rows between them, over cells written before, and written
  // again cell by cell afterwards: each row shows what was written to it last.
  constexpr int kRader = 3000;
  SummaRader::Bygg(grid, 3, [](SummaRader& r) {
    for (int n = 0; n < kRader; ++n) {
      r.NastaRad();
      const std::string nr = std::to_string(n);
      switch (n % 5) {
        case 0:  // whole, its middle cell empty
          r.SkrivRad(std::vector<std::string_view>{nr, "", "Kök åäö"});
          break;
        case 1:  // a cell first, then the whole row clears it
          r.Skriv(1, r.Rad(), "bort");
          r.SkrivRad(std::vector<std::string_view>{nr, "", "hel"});
          break;
        case 2:  // whole, then a cell of it again and one of the row before
          r.SkrivRad(std::vector<std::string_view>{nr, "mitt", ""});
          r.Skriv(2, r.Rad(), "sedan");
          r.Skriv(1, r.Rad() - 1, "efter");
          break;
        case 3:  // an empty row left between
          r.NastaRad();
          r.SkrivRad(std::vector<std::string_view>{nr, std::string(300, 'x'), ""});
          break;
        default:  // cell by cell only
          r.Skriv(0, r.Rad(), nr);
      }
    }
  });
  int rad = kForstaRad;
  for (int n = 0; n < kRader; ++n, ++rad) {
    SCOPED_TRACE(n);
    std::vector<std::string> vantad;
    switch (n % 5) {
      case 0: vantad = {std::to_string(n), "", "Kök åäö"}; break;
      case 1: vantad = {std::to_string(n), "efter", "hel"}; break;
      case 2: vantad = {std::to_string(n), "mitt", "sedan"}; break;
      case 3:
        for (int c = 0; c < 3; ++c) ASSERT_EQ(Cell(c, rad), "") << c;
        ++rad;
        vantad = {std::to_string(n), std::string(300, 'x'), ""};
        break;
      default: vantad = {std::to_string(n), "", ""};
    }
    for (int c = 0; c < 3; ++c) ASSERT_EQ(Cell(c, rad), vantad[static_cast<std::size_t>(c)]) << c;
  }
  EXPECT_EQ(grid.RowCount(), rad + 1);
}

TEST_F(SummaRaderTest, AWholeRowOfTheWrongWidthOrAboveTheViewIsRefused) {
  struct Fall {
    const char* namn;
    bool forstRaknaren;  // written before the counter reached the first data row
    std::vector<std::string_view> celler;
  };
  const std::vector<Fall> fall = {
      {"too few columns", false, {"a", "b"}},
      {"too many columns", false, {"a", "b", "c", "d"}},
      {"the heading row above the first", true, {"", "", ""}},
  };
  for (const Fall& f : fall) {
    SCOPED_TRACE(f.namn);
    EXPECT_ANY_THROW(SummaRader::Bygg(grid, 3, [&](SummaRader& r) {
      if (!f.forstRaknaren) {
        r.NastaRad();
        r.SkrivRad(std::vector<std::string_view>{"först", "", ""});
        r.NastaRad();
      }
      r.SkrivRad(f.celler);
    }));
    EXPECT_EQ(Cell(0, 0), "Rubrik");
    EXPECT_EQ(Cell(0, kForstaRad), f.forstRaknaren ? "" : "först");
  }
}

TEST_F(SummaRaderTest, AViewOfNoColumnsOrMoreThan64IsRefused) {
  for (const int kolumner : {0, -1, 65}) {
    bool byggd = false;
    EXPECT_THROW(SummaRader::Bygg(grid, kolumner, [&](SummaRader&) { byggd = true; }),
                 std::invalid_argument)
        << kolumner;
    EXPECT_FALSE(byggd);
  }
  grid.SetColCount(64);
  SummaRader::Bygg(grid, 64, [](SummaRader& r) {
    r.NastaRad();
    r.Skriv(63, r.Rad(), "sista");
  });
  EXPECT_EQ(Cell(63, kForstaRad), "sista");
}

TEST_F(SummaRaderTest, ARowFarBehindTheOpenOnesIsRewrittenInPlace) {
  SummaRader::Bygg(grid, 3, [](SummaRader& r) {
    for (int n = 0; n < 3000; ++n) {
      r.NastaRad();
      r.Skriv(0, r.Rad(), std::to_string(n));
    }
    r.Skriv(1, kForstaRad, "första");
    r.Skriv(0, kForstaRad + 1, "andra");
  });
  EXPECT_EQ(Cell(0, kForstaRad), "0");
  EXPECT_EQ(Cell(1, kForstaRad), "första");
  EXPECT_EQ(Cell(0, kForstaRad + 1), "andra");
  EXPECT_EQ(Cell(1, 5), "");  // the old view's text is gone
  EXPECT_EQ(Cell(0, kForstaRad + 2999), "2999");
}

TEST_F(SummaRaderTest, WritesOutsideTheViewFailAndTheRowsBeforeStayShown) {
  struct Fall {
    const char* namn;
    int kolumn;
    int radFranRaknaren;  // the row written, counted from the counter's row
  };
  const std::vector<Fall> fall = {
      {"column before the first", -1, 0},
      {"column after the last", 3, 0},
      {"heading row", 0, -1000},
      {"row beyond the one below the counter", 0, 2},
  };
  for (const Fall& f : fall) {
    SCOPED_TRACE(f.namn);
    EXPECT_THROW(SummaRader::Bygg(grid, 3,
                                  [&](SummaRader& r) {
                                    for (int n = 0; n < 200; ++n) {
                                      r.NastaRad();
                                      r.Skriv(0, r.Rad(), std::to_string(n));
                                    }
                                    r.Skriv(f.kolumn, r.Rad() + f.radFranRaknaren, "fel");
                                  }),
                 std::out_of_range);
    EXPECT_EQ(Cell(0, 0), "Rubrik");
    EXPECT_EQ(Cell(0, kForstaRad + 199), "199");
    EXPECT_EQ(grid.RowCount(), kForstaRad + 201);
  }
}

// A room as a view writes it: its row, then 0 to 3 surface rows (the first sharing the room's
// row), some written whole and some cell by cell, and an empty row after its surfaces.
void SkrivRum(SummaRader& r, std::int64_t n) {
  const std::string nr = std::to_string(n);
  r.NastaRad();
  const int ytor = static_cast<int>(n % 4);
  if (ytor == 0) {
    r.SkrivRad(std::vector<std::string_view>{nr, "", n % 8 ? "Kök åäö" : std::string_view()});
    return;
  }
  for (int k = 1; k <= ytor; ++k) {
    const std::string yta = nr + "/" + std::to_string(k);
    if (k == 2) {
      r.Skriv(1, r.Rad(), yta);
    } else {
      r.SkrivRad(std::vector<std::string_view>{k == 1 ? std::string_view(nr) : "", yta,
                                               n % 3 ? std::string(n % 50, 'x') : ""});
    }
    r.NastaRad();
  }
}

// The grid's data rows, each as its three cells.
std::vector<std::vector<std::string>> DataRader(const plat::StringGrid& grid) {
  std::vector<std::vector<std::string>> rader;
  for (int rad = kForstaRad; rad < grid.RowCount(); ++rad)
    rader.push_back({grid.Cell(0, rad), grid.Cell(1, rad), grid.Cell(2, rad)});
  return rader;
}

TEST_F(SummaRaderTest, AViewBuiltInPartsStandsAsOneBuildOverEveryRoom) {
  plat::StringGrid enkel{&main, "Enkel", 3, 9, kForstaRad};
  struct Fall {
    std::int64_t forsta, slut;
  };
  // No room, a part's worth and a room either side of it, and many parts.
  for (const Fall f : {Fall{1, 1}, Fall{1, 2}, Fall{1, 512}, Fall{1, 513}, Fall{1, 514},
                       Fall{3, 5003}}) {
    SCOPED_TRACE(f.slut);
    SummaRader::Bygg(enkel, 3, [&](SummaRader& r) {
      for (std::int64_t n = f.forsta; n < f.slut; ++n) SkrivRum(r, n);
    });
    SummaRader::Bygg(grid, 3, f.forsta, f.slut,
                     [](SummaRader& r, std::int64_t forsta, std::int64_t slut) {
                       for (std::int64_t n = forsta; n < slut; ++n) SkrivRum(r, n);
                     });
    EXPECT_EQ(Cell(0, 0), "Rubrik");
    ASSERT_EQ(DataRader(grid), DataRader(enkel));
  }
}

TEST_F(SummaRaderTest, APartThatFailsEndsTheViewAfterItsRowsAndItsErrorIsRaised) {
  struct Fall {
    const char* namn;
    std::vector<std::int64_t> felaktiga;
  };
  const std::vector<Fall> fall = {
      {"the first room", {1}},
      {"a room in a later part", {2600}},
      {"the last room", {5000}},
      {"two rooms, the later one in an earlier built part too", {4000, 1300}},
  };
  for (const Fall& f : fall) {
    SCOPED_TRACE(f.namn);
    const std::int64_t forsta = *std::min_element(f.felaktiga.begin(), f.felaktiga.end());
    // Rooms that fail after all their rows were written.
    const auto bygg = [&](SummaRader& r, std::int64_t fran, std::int64_t till) {
      for (std::int64_t n = fran; n < till; ++n) {
        SkrivRum(r, n);
        if (std::find(f.felaktiga.begin(), f.felaktiga.end(), n) != f.felaktiga.end())
          throw std::runtime_error("rum " + std::to_string(n));
      }
    };
    plat::StringGrid enkel{&main, "Enkel", 3, 9, kForstaRad};
    // One build over every room, ending at the same error.
    EXPECT_THROW(SummaRader::Bygg(enkel, 3, [&](SummaRader& r) { bygg(r, 1, 5001); }),
                 std::runtime_error);
    try {
      SummaRader::Bygg(grid, 3, 1, 5001, bygg);
      ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& fel) {
      EXPECT_EQ(fel.what(), "rum " + std::to_string(forsta));
    }
    ASSERT_EQ(DataRader(grid), DataRader(enkel));
  }
}

}  // namespace
