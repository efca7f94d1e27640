/*
 * Writes the large project once into a new temporary directory and hands out its path without
 * extension. The first call of StortProjekt builds a function-local TempProjekt, which creates the
 * directory and writes the ".kdi" file. Record 0 holds the general data, and records 1 to
 * kAntalRum hold identical rooms. The static's destructor removes the directory when the program
 * ends.
 */
#include "stort_projekt.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/numbers.h"
#include "platform/record_file.h"
#include "project/indata_post.h"
#include "project/record_io.h"

namespace bench {

namespace {

using project::IndataPost;

class TempProjekt {
 public:
  TempProjekt() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kalorvik-bench-XXXXXX").string();
    // mkdtemp turns the XXXXXX into a unique name and creates the directory; on failure the
    // constructor throws.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    // The path is kept without extension; Skriv adds ".kdi".
    namn_ = (dir_ / "stort").string();
    Skriv();
  }
  ~TempProjekt() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  const std::string& Namn() const { return namn_; }

 private:
  void Skriv() const {
    plat::RecordFile fil(namn_ + ".kdi", IndataPost::kSize);
    fil.Create();
    IndataPost allmant;
    allmant.SetVersion("1");
    allmant.SetInfiltrationTyp("1");
    allmant.SetInfiltration("0,5");
    allmant.SetInfiltrationFoD("0,10");
    allmant.SetUteTemp("-14");
    allmant.SetTilloppTemp("55");
    allmant.SetReturTemp("45");
    allmant.SetRumsTemp("20");
    allmant.SetTextStorlek("10");
    allmant.SetRadavst("12");
    // Record 0 holds the general data: method 1 and temperatures 55/45/20 with an outdoor
    // temperature of -14.
    project::WritePost(fil, 0, allmant);
    // Two windows, a door and seven other surfaces, some numbers typed with a point.
    const char* const namn[kYtorPerRum][2] = {
        {"Yttervägg", ""}, {"", "Fönster"}, {"", "Fönster"}, {"Yttervägg", ""}, {"", "Dörr"},
        {"Innervägg", ""}, {"Golv", ""},    {"Tak", ""},     {"Innervägg", ""}, {"Bjälklag", ""}};
    // Rooms take records 1 to kAntalRum, so the file has kAntalRum + 1 records, the count
    // HelaFilen reports.
    for (int n = 1; n <= kAntalRum; ++n) {
      IndataPost rum;
      rum.SetRumsnamn(plat::IntToStr(n) + " Kontor");
      rum.SetRumsLangd("5,4");
      rum.SetRumsBredd("3.6");
      rum.SetRumsHojd("2,7");
      for (int k = 1; k <= kYtorPerRum; ++k) {
        rum.SetHuvudyta(k, namn[k - 1][0]);
        rum.SetDelyta(k, namn[k - 1][1]);
        // The counts cycle as k % 3: k = 1 gives 2, k = 2 gives 3 and k = 3 gives 1.
        rum.SetAntal(k, plat::IntToStr(1 + k % 3));
        // Odd surfaces use the comma for widths and the point for heights, even surfaces the
        // reverse.
        rum.SetBredd(k, k % 2 ? "1,2" : "0.9");
        rum.SetHojd(k, k % 2 ? "1.5" : "2,1");
        rum.SetUVarde(k, "0,25");
        rum.SetTempInne(k, "20");
        // Surfaces 1 to 5 face -14 outside; the others face 20, the room's own temperature.
        rum.SetTempUte(k, k < 6 ? "-14" : "20");
        rum.SetPaslag(k, "0");
      }
      rum.SetRumsTemp("20");
      rum.SetTransmission("2100");
      // The powers as the room page stores them once the room has been computed.
      rum.SetInfiltrationsFlow("4");
      rum.SetInfiltrationEffekt("163");
      rum.SetTilluftsEffekt("0");
      for (int k = 1; k <= kRadiatorerPerRum; ++k) {
        rum.SetRadiatorBeteckning(k, "Purmo C22 600x1000");
        rum.SetRadiatorMaxEffekt(k, "1000");
        rum.SetRadiatorMaxEffektExakt(k, 1000.0f);
        rum.SetRadiatorNFaktor(k, "1,3");
      }
      // Only radiator 1 carries a power of 800; radiators 2 and 3 have none set.
      rum.SetRadiatorEffekt(1, "800");
      project::WritePost(fil, n, rum);
    }
  }

  std::filesystem::path dir_;
  std::string namn_;
};

}  // namespace

// The static is initialized once, on the first call, even when threads call it at the same time.
const std::string& StortProjekt() {
  static const TempProjekt projekt;
  return projekt.Namn();
}

}  // namespace bench
