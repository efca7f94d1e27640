// A handler that runs out of memory ends with a message the user reads, never with the
// library's own name for the error.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "model_fixture.h"
#include "platform/buttons.h"

namespace plat {
namespace {

using OutOfMemoryTest = ModelTest;

TEST_F(OutOfMemoryTest, IsShownInSwedishWithTheErrorIcon) {
  const std::function<void()> raise[] = {
      [] { throw std::bad_alloc(); },
      [] {
        std::vector<char> v;
        v.reserve(v.max_size() + 1);
      },
  };
  for (const auto& r : raise) {
    backend.messages.clear();
    SpeedButton visa(&main, "Visa", "Visa");
    visa.OnClick = [&] {
      app.SetCursor(CursorShape::Hourglass);
      r();
    };
    visa.UserClick();
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_EQ(backend.messages[0].text, "Datorns minne räcker inte till.\rÅtgärden avbröts.");
    EXPECT_EQ(backend.messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(app.Cursor(), CursorShape::Default);
  }
}

}  // namespace
}  // namespace plat
