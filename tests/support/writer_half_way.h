// A program half-way through replacing a file whole, where the file system has no unnamed
// files: its hidden file stands beside the target for as long as it lives, and stays behind
// when it is killed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "support/another_program.h"

class WriterHalfWay {
 public:
  explicit WriterHalfWay(const std::string& target)
      : program_([this, target] {
          writer_ = std::make_unique<plat::FileReplace>(target, plat::FileReplace::Staging::kNamed);
          writer_->Append(std::vector<std::uint8_t>(5154, 1));
          return true;
        }) {}
  bool Started() const { return program_.Started(); }
  void Kill() { program_.Kill(); }

 private:
  std::unique_ptr<plat::FileReplace> writer_;  // set in the child only
  ProgramHeldUntilKilled program_;
};
