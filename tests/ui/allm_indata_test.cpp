/*
 * UI tests of the general-data page, which is record 0 of a project file of fixed-size records.
 * Each test writes that record and the records after it with the projekt_fil helpers, then opens
 * the file through a scripted file dialog in a program started on a scripted backend. It then
 * checks the form's controls and the project's rated values, or edits them, saves through the
 * application's Dispatch, and reads the file's bytes back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "projekt_fil.h"
#include "support/started_program.h"
#include "support/temp_dir.h"

using namespace projekt_fil;

namespace {

// Members start in declaration order, so f is taken after p exists; projekt is declared first and
// is therefore removed after the program is destroyed.
struct AllmIndata : ::testing::Test {
  TempDir projekt;
  std::unique_ptr<StartedProgram> p = std::make_unique<StartedProgram>();
  TForm1* f = &p->Form1();
  std::string kdi = projekt.File("hus.kdi");

  // The old form dies with the old program, so f must be taken again from the new one.
  void Starta(char separator) {
    p = std::make_unique<StartedProgram>(std::vector<std::string>{}, separator);
    f = &p->Form1();
  }

  // The dialog answer is queued before the click that opens the dialog; the lambda copies the path
  // rather than referring to the fixture.
  void Oppna(const std::vector<Bytes>& posts) {
    Write(kdi, posts);
    const std::string path = kdi;
    p->backend.fileDialogs.push_back([path](plat::FileDialog& d) {
      d.fileName = path;
      return true;
    });
    f->OpenButton.UserClick();
    // An ASSERT in a helper leaves only Oppna, and the calling test goes on after a failed open.
    ASSERT_TRUE(f->Projekt.FilOppen) << p->backend.LastMessage();
  }

  // Returns Dispatch's result; the floor-area test expects false when the save stops on bad input.
  bool Spara() {
    return p->program->App().Dispatch([this] { f->SparaAllmIndata(); });
  }
};

TEST_F(AllmIndata, LoadsEveryFieldWithDecimalsInTheLocalesSeparator) {
  // Run once per decimal separator; with '.' the infiltration reads 0.5, with ',' it reads 0,5.
  for (const char separator : {',', '.'}) {
    SCOPED_TRACE(separator);
    Starta(separator);
    Oppna({Allmant(), Rum("1 Hall"), Rum("2 Kök"), Rum("3 Bad")});
    const std::string s(1, separator);
    EXPECT_EQ(f->Anl1.Text(), "Kv. Björken");
    EXPECT_EQ(f->Anl2.Text(), "Hus 2");
    EXPECT_EQ(f->Signatur.Text(), "Åsa");
    EXPECT_EQ(f->Datum.Text(), "2001-02-03");
    EXPECT_EQ(f->RevDatum.Text(), "2002-03-04");
    EXPECT_EQ(f->TilluftsTempAllm.Text(), "17");
    EXPECT_EQ(f->InfiltrationRadioGroup.ItemIndex(), 2);
    EXPECT_EQ(f->Projekt.BefInfiltrationTyp, 2);
    EXPECT_EQ(f->Infiltration.Text(), "0" + s + "5");
    EXPECT_EQ(f->InfiltrationFoD.Text(), "0" + s + "25");
    EXPECT_EQ(f->TextStorlek.Value(), 9);
    EXPECT_EQ(f->Radavst.Value(), 12);
    EXPECT_EQ(f->MaxUnderDimSpinEdit.Value(), 10);
    EXPECT_EQ(f->UteTempEdit.Text(), "-18");
    EXPECT_EQ(f->YearMedelTemp.Value(), 6);
    EXPECT_EQ(f->HeatTo.Value(), 15);
    EXPECT_EQ(f->TilloppTempSpinEdit.Value(), 70);
    EXPECT_EQ(f->ReturTempSpinEdit.Value(), 40);
    EXPECT_EQ(f->RumsTempSpinEdit.Value(), 21);
    EXPECT_EQ(f->TotalYta.Text(), "120");
    EXPECT_EQ(f->Projekt.BefTilloppsTemp, 70);
    EXPECT_EQ(f->Projekt.BefReturTemp, 40);
    EXPECT_EQ(f->Projekt.BefRumsTemp, 21);
    EXPECT_FALSE(f->Projekt.DataChanges);

    // Two rows above the building parts, the three named parts, and one empty row.
    ASSERT_EQ(f->StringGrid3.RowCount(), 6);
    const std::vector<std::vector<std::string>> rows = {
        {"Yttervägg", "0" + s + "25", "3" + s + "5", "2" + s + "4", "20", "-18", "0"},
        {"Fönster", "1" + s + "3", "1" + s + "2", "1" + s + "2", "20", "-18", "10"},
        {"Golv", "0" + s + "2", "4", "5", "20", "10", "0"},
        {"", "", "", "", "", "", ""}};
    // Expected row r is grid row r + 2.
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 7; ++c)
        EXPECT_EQ(f->StringGrid3.Cell(c, r + 2), rows[r][c]) << c << "," << r + 2;
  }
}

// Stored 14 and 100 lie above the limits these expectations show, 12 and 95. The controls show the
// limits while BefTilloppsTemp keeps 100, and the save writes the shown values.
TEST_F(AllmIndata, StoredValuesOutsideASpinEditsRangeShowItsLimitAndSaveAsShown) {
  Bytes post = Allmant();
  Put(post, kTextStorlek, "14");
  Put(post, kTilloppTemp, "100");
  Oppna({post, Rum("1 Hall")});
  EXPECT_EQ(f->TextStorlek.Value(), 12);
  EXPECT_EQ(f->TilloppTempSpinEdit.Value(), 95);
  // The stored radiator outputs are rated for what the file says.
  EXPECT_EQ(f->Projekt.BefTilloppsTemp, 100);

  ASSERT_TRUE(Spara());
  const Bytes file = Read(kdi);
  EXPECT_EQ(Get(file, 0, kTextStorlek), "12");
  EXPECT_EQ(Get(file, 0, kTilloppTemp), "95");
}

TEST_F(AllmIndata, EveryNamedBuildingPartFindsItsRowAndIsSavedAgain) {
  struct Case {
    std::set<int> named;
    int rows;
  };
  std::set<int> all;
  for (int k = 1; k <= 30; ++k) all.insert(k);
  // The expected row counts are two header rows plus rows up to the highest named part, plus one
  // empty row when no part below it is empty and fewer than 30 are used. So {1, 2, 3} gives 6, {1,
  // 3, 4} 6, {5} 7, {} 3, and all 30 parts give 32.
  for (const Case& c : {Case{{1, 2, 3}, 6}, Case{{1, 3, 4}, 6}, Case{all, 32}, Case{{1, 30}, 32},
                        Case{{5}, 7}, Case{{}, 3}}) {
    SCOPED_TRACE(::testing::PrintToString(c.named));
    Bytes post = Allmant();
    for (int k = 1; k <= 30; ++k) {
      Put(post, Huvudyta(k), c.named.count(k) ? "Del " + std::to_string(k) : "");
      Put(post, UVarde(k), c.named.count(k) ? std::to_string(k) + ".5" : "");
    }
    Oppna({post, Rum("1 Hall")});
    EXPECT_EQ(f->StringGrid3.RowCount(), c.rows);
    for (int k = 1; k <= 30; ++k) {
      EXPECT_EQ(f->StringGrid3.Cell(0, k + 1), c.named.count(k) ? "Del " + std::to_string(k) : "")
          << k;
      // The file stores '.', and the grid shows ',' under the program's default separator.
      EXPECT_EQ(f->StringGrid3.Cell(1, k + 1), c.named.count(k) ? std::to_string(k) + ",5" : "")
          << k;
    }

    ASSERT_TRUE(Spara());
    const Bytes file = Read(kdi);
    for (int k = 1; k <= 30; ++k)
      EXPECT_EQ(Get(file, 0, Huvudyta(k)), c.named.count(k) ? "Del " + std::to_string(k) : "") << k;
  }
}

// Every byte of the records that the general data do not own is filled, and must come back
// as it was after a save; an owned text may change only up to the end of its new text.
TEST_F(AllmIndata, ASaveRewritesOnlyTheFieldsThePageOwns) {
  // i * 37 + seed wrapped to a byte, different for each seed: byte 7 of pattern(1) is 260 mod 256
  // = 4.
  auto pattern = [](std::uint8_t seed) {
    Bytes b(kPost);
    for (std::size_t i = 0; i < kPost; ++i) b[i] = static_cast<std::uint8_t>(i * 37 + seed);
    return b;
  };
  const std::vector<Text> ownedTexts = [] {
    std::vector<Text> t = {kVersion,
                           kInfiltrationFoD,
                           kTextStorlek,
                           kRadavst,
                           kSignatur,
                           kAnl1,
                           kAnl2,
                           kDatum,
                           kRevDatum,
                           kUteTemp,
                           kInfiltration,
                           kTilluftsTempAllm,
                           kInfiltrationTyp,
                           kTilloppTemp,
                           kReturTemp,
                           kRumsTemp};
    for (int k = 1; k <= 30; ++k)
      for (Text s : {Huvudyta(k), UVarde(k), Bredd(k), Hojd(k), TempInne(k), TempUte(k), Paslag(k)})
        t.push_back(s);
    return t;
  }();
  const std::size_t ownedInts[] = {kMaxUnderDim, kYearMedelTemp, kHeatTo, kTotalYta};

  // Owned fields get typical values so the page loads sensible data, while every unowned byte
  // keeps the distinctive pattern.
  Bytes post0 = pattern(1);
  const Bytes typical = Allmant();
  for (const Text& t : ownedTexts) Put(post0, t, Get(typical, 0, t));
  for (std::size_t at : ownedInts) PutInt(post0, at, GetInt(typical, 0, at));
  // Records 1 to 3 are patterns too, and must come back whole.
  Oppna({post0, pattern(2), pattern(3), pattern(4)});
  const Bytes before = Read(kdi);

  // Renames the site, sets part 2's U-value (grid row 3) and clears part 3's name (grid row 4).
  f->Anl1.UserSetText("Nytt namn");
  f->StringGrid3.SetCell(1, 3, "1,1");
  f->StringGrid3.SetCell(0, 4, "");
  ASSERT_TRUE(Spara());
  const Bytes after = Read(kdi);
  ASSERT_EQ(after.size(), before.size());

  // For a text, the bytes from its offset up to the value of its offset byte in the new file may
  // change, never beyond its capacity. A new value of 9 at offset o allows o through o + 9; an int
  // allows its 4 bytes.
  std::vector<bool> mayChange(kPost, false);
  for (const Text& t : ownedTexts)
    for (std::size_t i = 0; i <= after[t.offset] && i <= t.capacity; ++i)
      mayChange[t.offset + i] = true;
  for (std::size_t at : ownedInts)
    for (std::size_t i = 0; i < 4; ++i) mayChange[at + i] = true;
  for (std::size_t i = 0; i < after.size(); ++i) {
    // Any byte past record 0 must match whatever the page owns.
    if (i >= kPost || !mayChange[i]) {
      ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }
  }

  EXPECT_EQ(Get(after, 0, kAnl1), "Nytt namn");
  EXPECT_EQ(Get(after, 0, kAnl2), "Hus 2");
  EXPECT_EQ(Get(after, 0, kVersion), "1");
  EXPECT_EQ(Get(after, 0, kInfiltration), "0,5");
  EXPECT_EQ(Get(after, 0, kInfiltrationFoD), "0,25");
  EXPECT_EQ(Get(after, 0, kInfiltrationTyp), "2");
  EXPECT_EQ(Get(after, 0, UVarde(1)), "0,25");
  EXPECT_EQ(Get(after, 0, UVarde(2)), "1,1");
  EXPECT_EQ(Get(after, 0, Huvudyta(3)), "");
  EXPECT_EQ(Get(after, 0, Paslag(3)), "0");
  EXPECT_EQ(GetInt(after, 0, kTotalYta), 120);
  EXPECT_FALSE(f->Projekt.DataChanges);
  EXPECT_TRUE(f->Projekt.DataSparad);
}

TEST_F(AllmIndata, LeavingThePageAfterAnEditSavesRecord0) {
  Oppna({Allmant(), Rum("1 Hall")});
  f->PageControl1.UserSelectPage(1);
  // The edit is made with page 1 showing; switching to page 0 alone writes record 0, with no call
  // to Spara.
  f->Anl1.UserSetText("Nytt namn");
  f->PageControl1.UserSelectPage(0);
  const Bytes file = Read(kdi);
  EXPECT_EQ(Get(file, 0, kAnl1), "Nytt namn");
  // The room record after the first kPost bytes is unchanged.
  EXPECT_EQ(Bytes(file.begin() + kPost, file.end()), Rum("1 Hall"));
}

TEST_F(AllmIndata, TextsLongerThanTheirFieldAreCutAndAnEmptyFloorAreaIsSavedAsZero) {
  Oppna({Allmant(), Rum("1 Hall")});
  // 70 characters keep 60, and the 19-character part name keeps its first 15.
  f->Anl1.SetText(std::string(70, 'a'));
  f->StringGrid3.SetCell(0, 2, "Byggdelsnamn med 20");
  f->TotalYta.SetText("");
  ASSERT_TRUE(Spara());
  const Bytes file = Read(kdi);
  EXPECT_EQ(Get(file, 0, kAnl1), std::string(60, 'a'));
  EXPECT_EQ(Get(file, 0, Huvudyta(1)), "Byggdelsnamn me");
  EXPECT_EQ(GetInt(file, 0, kTotalYta), 0);
  EXPECT_EQ(f->TotalYta.Text(), "0");
}

TEST_F(AllmIndata, AFloorAreaThatIsNoWholeNumberStopsTheSaveBeforeAnythingIsWritten) {
  Oppna({Allmant(), Rum("1 Hall")});
  const Bytes before = Read(kdi);
  f->Anl1.SetText("Nytt namn");
  // Anl1 is edited too, so an unchanged file shows that nothing at all was written.
  f->TotalYta.SetText("12,5");
  EXPECT_FALSE(Spara());
  EXPECT_EQ(p->backend.LastMessage(), "'12,5' är inte ett giltigt heltal");
  EXPECT_EQ(Read(kdi), before);
}

TEST_F(AllmIndata, ANewProjectRatesItsRadiatorsForTheTemperaturesShown) {
  // Return temperature is not set here; 45 is what the form holds at start.
  f->TilloppTempSpinEdit.SetValue(60);
  f->RumsTempSpinEdit.SetValue(22);
  const std::string path = projekt.File("ny.kdi");
  // The dialog names a file that does not exist yet, so opening it makes a new project.
  p->backend.fileDialogs.push_back([path](plat::FileDialog& d) {
    d.fileName = path;
    return true;
  });
  f->OpenButton.UserClick();
  EXPECT_EQ(f->Projekt.BefTilloppsTemp, 60);
  EXPECT_EQ(f->Projekt.BefReturTemp, 45);
  EXPECT_EQ(f->Projekt.BefRumsTemp, 22);
  EXPECT_EQ(f->Projekt.MomRumsTemp, 22);
  EXPECT_EQ(f->Projekt.BefInfiltrationTyp, 1);
  const Bytes file = Read(path);
  EXPECT_EQ(Get(file, 0, kTilloppTemp), "60");
  EXPECT_EQ(Get(file, 0, kRumsTemp), "22");
}

TEST_F(AllmIndata, AMethodBeyondTheGroupsItemsIsHeldToItsRange) {
  struct Case {
    const char* stored;
    int index;
  };
  // 0 and 1 stay as they are, 7 is held to 2, and -4 gives -1.
  for (const Case& c : {Case{"0", 0}, Case{"1", 1}, Case{"7", 2}, Case{"-4", -1}}) {
    SCOPED_TRACE(c.stored);
    Bytes post = Allmant();
    Put(post, kInfiltrationTyp, c.stored);
    Oppna({post, Rum("1 Hall")});
    EXPECT_EQ(f->InfiltrationRadioGroup.ItemIndex(), c.index);
    EXPECT_EQ(f->Projekt.BefInfiltrationTyp, c.index);
  }
}

}  // namespace
