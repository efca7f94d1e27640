// The floor of every pass that changes the project file: the whole file read once in blocks,
// written once in blocks into a new file beside it and flushed to disk, as the passes must do
// at least to replace it whole.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "pass_matt.h"
#include "platform/record_file.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "stort_projekt.h"

namespace {

void LasaOchSkrivaHelaFilen(benchmark::State& state) {
  const std::string fil = bench::StortProjekt() + ".kdi";
  const std::string ny = bench::StortProjekt() + ".golv";
  constexpr std::int64_t kBlock = project::ProjektFil::kBlockPoster;
  constexpr std::size_t kSize = project::IndataPost::kSize;
  std::vector<std::uint8_t> block(kBlock * kSize);
  for (auto _ : state) {
    plat::RecordFile projekt(fil, kSize);
    projekt.OpenReadOnly();
    plat::RecordFile kopia(ny, kSize);
    kopia.CreateNew();
    const std::int64_t poster = projekt.Size();
    for (std::int64_t forsta = 0; forsta < poster; forsta += kBlock) {
      const auto del = std::span(block).first(
          static_cast<std::size_t>(std::min(kBlock, poster - forsta)) * kSize);
      projekt.ReadRecords(del);
      kopia.WriteRecords(del);
    }
    kopia.Sync();
    kopia.Close();
    state.PauseTiming();
    plat::RecordFile::Erase(ny);
    state.ResumeTiming();
  }
  bench::HelaFilen(state);
}

}  // namespace

BENCHMARK(LasaOchSkrivaHelaFilen)->Unit(benchmark::kMillisecond);
