// The database host: an OfficeHost whose application object answers
// IAccessApplication, on one database read from a fixture.
//
// Fixture form: an outline (outline.h) of these lines:
//   language N|none, menus CAPTION...      as every host
//   table NAME [ATTRIBUTES]    a table; attributes in decimal or 0x hex
//                              (default 0)
//     field NAME TYPE [SIZE]   its fields, in order: TYPE 10 (text, SIZE 1
//                              to 255 characters), 12 (memo) or another
//                              type number (its values numbers)
//     record VALUE...          its records, a value per field; "\0" alone
//                              is a null, and fields past the last value
//                              are null
// Field lines come before record lines. The writer gives the lines as read,
// with the values the record sets wrote.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "office_hosts/access.h"
#include "office_hosts/memory/office_host.h"

namespace office_hosts::memory {

// One OpenTable action, as given.
struct OpenTableRecord {
  std::string name;
  int32_t view = 0;
  int32_t data_mode = 0;
};

struct AccessState;

class AccessHost final : public OfficeHost {
 public:
  static std::unique_ptr<AccessHost> Open(const std::string& path, std::string* error);
  ~AccessHost() override;

  IUnknown* Application() override;
  std::vector<std::string> DocumentTexts() const override;

  // RunCommand's commands and OpenTable's actions, in order.
  const std::vector<int32_t>& commands() const;
  const std::vector<OpenTableRecord>& opened_tables() const;

 private:
  explicit AccessHost(std::shared_ptr<AccessState> state);
  std::shared_ptr<AccessState> state_;
  ComPtr<IUnknown> application_;
};

bool ParseAccessFixture(std::string_view name, const std::vector<std::string>& lines,
                        AccessState& state, std::string* error);
std::vector<std::string> WriteAccessFixture(const AccessState& state);
std::shared_ptr<AccessState> NewAccessState();

}  // namespace office_hosts::memory
