// Infiltration of a room: flow by air changes or by window and door frame length, and its power.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/numbers.h"

namespace calc {

// The item index of `InfiltrationRadioGroup`, stored as `IndataPost.InfiltrationTyp`.
enum class InfiltrationsMetod : int { Ingen = 0, Omsattning = 1, Fasad = 2 };

// Air-change flow in l/s: R(oms × langd × bredd × hojd / 3.6), multiplied in this order in
// extended precision with 3.6 as the nearest 80-bit value (m³/h to l/s).
// All four are decimals: `Infiltration` and the room's length, width and height.
std::int64_t InfiltrationsFlowOmsattning(plat::Extended oms, plat::Extended langd,
                                         plat::Extended bredd, plat::Extended hojd);

// Whether a surface row is a window or door, whose frame leaks: its main- or sub-surface name
// begins with a capital "F" or "D" as typed ("Fönster", "Dörr"; not "fönster").
bool ArFonsterEllerDorr(std::string_view huvudyta, std::string_view delyta);

// A window or door row for the frame length. The count is converted as an integer; width and
// height are converted as decimals and stored as 32-bit floats with ToSingle (calc/single.h):
// on the room page as typed, in the pass over stored rooms after DecimalFormat.
struct KarmRad {
  std::int32_t antal;
  float bredd;
  float hojd;
};

// Adds count × (2 × width + 2 × height) of one row to the 32-bit float frame-length sum.
float LaggTillKarm(float summa, const KarmRad& rad);

// Frame metres of the rows, unrounded (a 32-bit float sum over the rows in order). R of it is
// shown in `RumsHojd` and stored as `IndataPost.LopmeterKarm`; the flow uses the unrounded sum.
float LopmeterKarm(std::span<const KarmRad> rader);

// Frame flow in l/s: R(flowPerMeter × lopmeter), `flowPerMeter` being `InfiltrationFoD` as a
// decimal and `lopmeter` the unrounded sum from LopmeterKarm.
std::int64_t InfiltrationsFlowFasad(plat::Extended flowPerMeter, float lopmeter);

// Infiltration power in W: R(flow × 1.2 × (tempInne − tempUte)), under methods 1 and 2 (method 0
// shows "0" and leaves infiltration out of the total).
// `flow` is the rounded flow text converted back as decimal; `tempInne` the room temperature
// (surface row 2's inside temperature, or the stored first `TempInne` entry) without fallback;
// `tempUte` the design outdoor temperature `UteTempEdit`, under both methods and also in the
// pass over all stored rooms.
std::int64_t InfiltrationEffekt(plat::Extended flow, plat::Extended tempInne,
                                plat::Extended tempUte);

}  // namespace calc
