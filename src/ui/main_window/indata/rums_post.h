// The room page as its record: what saving the page writes, built apart from the writing so
// that a room can be stored as the page holds it in the same change that makes its place.
#pragma once

#include "project/indata_post.h"

class TForm1;

namespace rums_post {

// `post` with every field the page holds set from the page, the way saving the page sets them;
// the fields the page does not hold keep what `post` holds. An empty count of identical rooms
// is first set to "0" on the page. Raises the conversion error of a field that does not convert.
project::IndataPost FranSidan(TForm1& f, project::IndataPost post);

}  // namespace rums_post
