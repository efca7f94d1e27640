// The layer's program object for model tests: a scripted backend, the application, a main
// window, and a log that handlers write their names into.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/scripted_backend.h"

namespace plat {

class ModelTest : public ::testing::Test {
 protected:
  // A handler that appends `entry` to the log.
  Handler Log(const std::string& entry) {
    return [this, entry] { log.push_back(entry); };
  }

  ScriptedBackend backend;
  Application app{backend};
  Form main{app, "Main", "Kalorvik"};
  std::vector<std::string> log;
};

using Entries = std::vector<std::string>;

}  // namespace plat
