// A room added after another while the program may be killed at any moment: the project is
// the one before or holds the new room, empty, in its place; never the room after it twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_calls.h"
#include "oppet_projekt.h"
#include "rums_fil.h"
#include "sidor.h"

using projekt_fil::Bytes;
using projekt_fil::Get;
using projekt_fil::kPost;

// Named, not anonymous: grouped builds put this file in one unit with others.
namespace nytt_rum_avbrott {

constexpr int kRum = 12;

std::vector<Bytes> Rummen() {
  std::vector<Bytes> poster{rums_fil::Allmant()};
  projekt_fil::Put(poster[0], projekt_fil::kInfiltrationTyp, "0");
  for (int n = 1; n <= kRum; ++n) poster.push_back(rums_fil::EnkeltRum(std::to_string(n)));
  return poster;
}

Bytes Post(const Bytes& fil, std::size_t n) {
  return {fil.begin() + static_cast<std::ptrdiff_t>(n * kPost),
          fil.begin() + static_cast<std::ptrdiff_t>((n + 1) * kPost)};
}

// The project on its "Indata" page at room 10, reached by stepping back from the last room.
struct Rum10 : OppetProjekt {
  Rum10() : OppetProjekt(Rummen()) {
    EXPECT_TRUE(f().PageControl1.UserSelectPage(sidor::kIndata));
    for (int steg = 0; steg < kRum && f().Nummer.Text() != "10"; ++steg) f().SpinButton1.UserDown();
    EXPECT_EQ(f().Nummer.Text(), "10");
  }
  // "NYTT RUM", answered "NO": the new room after room 10.
  void NyttRumEfter() {
    backend().answers.push_back(plat::Answer::No);
    f().NyttRumSpeedButton.UserClick();
  }
};

const std::vector<std::string> kMedNyttRum{"1", "2", "3",  "4", "5",  "6", "7",
                                           "8", "9", "10", "",  "11", "12"};

TEST(NyttRumAvbrott, KilledAtAnyMomentTheProjectIsAsBeforeOrHoldsTheNewRoomEmpty) {
  Rum10 hel;
  const Bytes fore = hel.Fil();
  hel.NyttRumEfter();
  const Bytes efter = hel.Fil();
  ASSERT_EQ(rums_fil::RumsNamnen(efter), kMedNyttRum);
  EXPECT_EQ(Post(efter, 12), Post(fore, 11));

  int dodad = 0;
  for (int n = 1;; ++n) {
    ASSERT_LE(n, 40) << "the change never ends";
    SCOPED_TRACE(n);
    Rum10 o;
    // Killed while the user types the new room's name.
    const bool fore_slutet = file_calls::KilledBeforeChange(n, [&] {
      o.NyttRumEfter();
      o.f().Rumsnamn.UserSetText("Nytt kontor");
    });
    const Bytes kvar = o.Fil();
    EXPECT_TRUE(kvar == fore || kvar == efter)
        << testing::PrintToString(rums_fil::RumsNamnen(kvar));
    if (!fore_slutet) break;
    ++dodad;
  }
  EXPECT_GT(dodad, 0);
}

// Stored at once as the cleared page is saved; its results are worked out, and stored, when
// the user leaves it, here by closing the program.
TEST(NyttRumAvbrott, TheNewRoomIsStoredEmptyAtOnceAndWithItsResultsWhenLeft) {
  Rum10 o;
  const Bytes fore = o.Fil();
  o.NyttRumEfter();
  const Bytes genast = o.Fil();
  EXPECT_EQ(Get(genast, 11, projekt_fil::kRumsnamn), "");
  EXPECT_EQ(projekt_fil::GetInt(genast, 11, projekt_fil::kAntalLikaRum), 1);
  EXPECT_EQ(Get(genast, 11, projekt_fil::kFlow), "0");
  EXPECT_EQ(Get(genast, 11, rums_fil::kTilluftsTempRum),
            Get(fore, 0, projekt_fil::kTilluftsTempAllm));
  EXPECT_EQ(Get(genast, 11, projekt_fil::Huvudyta(1)), "");
  EXPECT_EQ(Get(genast, 11, rums_fil::RadiatorBeteckning(1)), "");

  o.backend().answers.push_back(plat::Answer::Yes);
  EXPECT_TRUE(o.f().Close());
  const Bytes stangd = o.Fil();
  EXPECT_EQ(rums_fil::RumsNamnen(stangd), kMedNyttRum);
  EXPECT_EQ(Get(stangd, 11, rums_fil::kTransmission), "0");
  EXPECT_EQ(Post(stangd, 12), Post(fore, 11));
}

}  // namespace nytt_rum_avbrott
