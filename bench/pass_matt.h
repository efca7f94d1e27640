// What a timed pass over the large project reports: the whole project file as the bytes of each
// iteration, and a skip with the program's message when the pass showed one.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/scripted_backend.h"
#include "project/indata_post.h"
#include "stort_projekt.h"

namespace bench {

inline void HelaFilen(benchmark::State& state) {
  state.SetBytesProcessed(state.iterations() * (kAntalRum + 1) *
                          static_cast<std::int64_t>(project::IndataPost::kSize));
}

inline void PassUtanMeddelande(benchmark::State& state, const plat::ScriptedBackend& backend) {
  if (!backend.messages.empty()) state.SkipWithError(backend.messages.front().text.c_str());
  HelaFilen(state);
}

}  // namespace bench
