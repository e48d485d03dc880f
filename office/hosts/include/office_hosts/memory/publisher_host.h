// The publication host: an OfficeHost whose application object answers
// IPublisherApplication, on one publication read from a fixture.
//
// Fixture form: an outline (outline.h) of these lines:
//   documents 0|1                the open publications (default 1)
//   select shapes PAGE SHAPE...  the selection (default none); SHAPE is a
//   select text PAGE SHAPE START LENGTH     path as in powerpoint_host.h
//   select cells PAGE TABLE R.C...          cells by row and column
//   select group PAGE GROUP      the items of a group
//   language N|none, menus CAPTION...      as every host
//   page                         a page, its shapes on the lines below:
//     textbox [TEXT]     type 17, with a text frame
//     autoshape [TEXT]   type 1, with a text frame when it has a text
//     group, wizard      types 6 and 108, their items on the lines below
//     picture [ALT]      type 13 and its alternative text
//     wordart [TEXT]     type 15
//     table ROWS COLUMNS type 18, its ROWS x COLUMNS "cell [TEXT]" lines
//                        below it, row by row (without a text: no text)
//     line               type 9
// The writer gives the documents and selection lines first (where they
// are not the defaults), then the other lines as read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "office_hosts/memory/office_host.h"
#include "office_hosts/publisher.h"

namespace office_hosts::memory {

// The arguments of one SaveAs, as given.
struct PubSaveAsRecord {
  std::string file_name;
  int32_t format = 0;
  bool add_to_recent = false;
};

struct PublisherState;

class PublisherHost final : public OfficeHost {
 public:
  static std::unique_ptr<PublisherHost> Open(const std::string& path, std::string* error);
  ~PublisherHost() override;

  IUnknown* Application() override;
  std::vector<std::string> DocumentTexts() const override;

  bool saved() const;
  std::string name() const;
  const std::vector<PubSaveAsRecord>& save_as_calls() const;

 private:
  explicit PublisherHost(std::shared_ptr<PublisherState> state);
  std::shared_ptr<PublisherState> state_;
  ComPtr<IUnknown> application_;
};

bool ParsePublisherFixture(std::string_view name, const std::vector<std::string>& lines,
                           PublisherState& state, std::string* error);
std::vector<std::string> WritePublisherFixture(const PublisherState& state);
std::shared_ptr<PublisherState> NewPublisherState();

}  // namespace office_hosts::memory
