// The mail host's objects: application, explorer, inspector, selection,
// folder, namespace and items over the shared state.
#include "outlook_state.h"

namespace office_hosts::memory {
namespace {
// Named after the file: its names stay apart from a neighbour's in a unity build.
namespace outlook_objects {

using State = OutlookState;

// A mail's subject, body and HTML body are items 0 to 2 of its line.
enum : size_t { kSubject = 0, kBody = 1, kHtmlBody = 2 };

// A meeting request: only its type name is asked.
class MeetingImpl final : public HostObject<State, IOlItem> {
 public:
  using HostObject::HostObject;
  // A meeting has no node behind it, so its type name is fixed.
  HRESULT get_TypeName(BSTR* name) override {
    return Call("Item.TypeName", [&] { return OutText("MeetingItem", name); });
  }
};

class MailImpl final : public HostObject<State, IOlMailItem, IOlItem> {
 public:
  // `mail` points into the state's outline tree, so reads and writes show up in the fixture that
  // is written back.
  MailImpl(std::shared_ptr<State> state, OutlineNode* mail) : HostObject(std::move(state)), mail_(mail) {}
  HRESULT get_TypeName(BSTR* name) override {
    return Call("Item.TypeName", [&] { return OutText("MailItem", name); });
  }
  HRESULT get_Subject(BSTR* text) override { return Get("MailItem.Subject", kSubject, text); }
  HRESULT put_Subject(BSTR text) override { return Put("MailItem.Subject=", kSubject, text); }
  HRESULT get_Body(BSTR* text) override { return Get("MailItem.Body", kBody, text); }
  HRESULT put_Body(BSTR text) override { return Put("MailItem.Body=", kBody, text); }
  HRESULT get_HTMLBody(BSTR* text) override { return Get("MailItem.HTMLBody", kHtmlBody, text); }
  HRESULT put_HTMLBody(BSTR text) override { return Put("MailItem.HTMLBody=", kHtmlBody, text); }
  // The copy is appended to the tree as a new top-level mail with the same items and added to the
  // state's items, so it is written out and can be selected; it is not selected here.
  HRESULT Copy(IOlMailItem** copy) override {
    return Call("MailItem.Copy", [&] {
      OutlineNode& made = state_->root.Add("mail", mail_->items);
      state_->items.push_back(&made);
      return OutNew<IOlMailItem, MailImpl>(copy, state_, &made);
    });
  }
  HRESULT Save() override {
    // Saving changes nothing; the call is only logged, with the subject as detail.
    return Call("MailItem.Save", mail_->item(kSubject), [&] { return S_OK; });
  }
  // The subject goes into `displayed`, which OutlookHost::displayed returns; modal or modeless is
  // only logged.
  HRESULT Display(VARIANT_BOOL modal) override {
    return Call("MailItem.Display", platform::component::FromVariantBool(modal) ? "modal" : "modeless", [&] {
      state_->displayed.push_back(mail_->item(kSubject));
      return S_OK;
    });
  }

 private:
  HRESULT Get(const char* member, size_t item, BSTR* text) {
    // Items missing from the mail's line read as empty strings.
    return Call(member, [&] { return OutText(mail_->item(item), text); });
  }
  HRESULT Put(const char* member, size_t item, BSTR text) {
    // The text is converted before Call so the new value is logged as detail. Setting HTMLBody on
    // a line with only a subject grows the items to 3, with an empty body.
    std::string value = InText(text);
    return Call(member, value, [&] {
      if (mail_->items.size() <= item) mail_->items.resize(item + 1);
      mail_->items[item] = std::move(value);
      return S_OK;
    });
  }

  OutlineNode* mail_;
};

class SelectionImpl final : public HostObject<State, IOlSelection> {
 public:
  using HostObject::HostObject;
  HRESULT get_Count(int32_t* count) override {
    return Call("Selection.Count", [&] { return Out(state_->selection.size(), count); });
  }
  HRESULT Item(int32_t index, IOlItem** item) override {
    return Call("Selection.Item", std::to_string(index), [&] {
      const auto& s = state_->selection;
      // Indexes count from 1; 0 or a number past the count fails with kBadIndex and a description.
      if (index < 1 || static_cast<size_t>(index) > s.size()) {
        return SetErrorDescription(kBadIndex, "There is no such item in the selection.");
      }
      OutlineNode* node = s[index - 1];
      // A selected node that is not a mail is a meeting, which gets an object with no node.
      if (node->kind == "mail") return OutNew<IOlItem, MailImpl>(item, state_, node);
      return OutNew<IOlItem, MeetingImpl>(item, state_);
    });
  }
};

class FolderImpl final : public HostObject<State, IOlFolder> {
 public:
  using HostObject::HostObject;
  HRESULT get_DefaultItemType(int32_t* type) override {
    return Call("Folder.DefaultItemType", [&] { return Out(state_->folder_type.value_or(kOlMailItem), type); });
  }
};

class ExplorerImpl final : public HostObject<State, IOlExplorer> {
 public:
  using HostObject::HostObject;
  HRESULT get_Selection(IOlSelection** selection) override {
    return Call("Explorer.Selection", [&] { return OutNew<IOlSelection, SelectionImpl>(selection, state_); });
  }
  HRESULT get_CurrentFolder(IOlFolder** folder) override {
    return Call("Explorer.CurrentFolder", [&] {
      // A fixture folder of "none" hands back a null folder pointer.
      if (!state_->folder_type) return OutInterface<IOlFolder>(ComPtr<FolderImpl>(), folder);
      return OutNew<IOlFolder, FolderImpl>(folder, state_);
    });
  }
  HRESULT get_CommandBars(ICommandBars** bars) override {
    // The explorer and the inspector hand out the same command bars object as the host.
    return Call("Explorer.CommandBars", [&] { return OutInterface<ICommandBars>(state_->bars, bars); });
  }
};

class InspectorImpl final : public HostObject<State, IOlInspector> {
 public:
  using HostObject::HostObject;
  HRESULT get_CommandBars(ICommandBars** bars) override {
    return Call("Inspector.CommandBars", [&] { return OutInterface<ICommandBars>(state_->bars, bars); });
  }
};

class NamespaceImpl final : public HostObject<State, IOlNamespace> {
 public:
  using HostObject::HostObject;
  HRESULT get_Type(BSTR* type) override {
    return Call("Namespace.Type", [&] { return OutText("MAPI", type); });
  }
};

class ApplicationImpl final : public ApplicationObject<State, IOutlookApplication> {
 public:
  explicit ApplicationImpl(std::shared_ptr<State> state) : ApplicationObject(std::move(state)) {}
  HRESULT get_Explorers(ICount** explorers) override {
    return Call("Application.Explorers",
                [&] { return OutFieldCount(state_, "Explorers.Count", &State::explorers, explorers); });
  }
  HRESULT get_ActiveExplorer(IOlExplorer** explorer) override {
    return Call("Application.ActiveExplorer", [&] {
      // With no explorers the host hands back a null explorer; the fixture allows 0 or 1.
      if (state_->explorers == 0) return OutInterface<IOlExplorer>(ComPtr<ExplorerImpl>(), explorer);
      return OutNew<IOlExplorer, ExplorerImpl>(explorer, state_);
    });
  }
  HRESULT get_Inspectors(ICount** inspectors) override {
    return Call("Application.Inspectors",
                [&] { return OutFieldCount(state_, "Inspectors.Count", &State::inspectors, inspectors); });
  }
  HRESULT get_ActiveInspector(IOlInspector** inspector) override {
    return Call("Application.ActiveInspector", [&] {
      if (state_->inspectors == 0) return OutInterface<IOlInspector>(ComPtr<InspectorImpl>(), inspector);
      return OutNew<IOlInspector, InspectorImpl>(inspector, state_);
    });
  }
  HRESULT GetNamespace(BSTR type, IOlNamespace** space) override {
    std::string name = InText(type);
    return Call("Application.GetNamespace", name, [&] {
      // The name is compared exactly, so "mapi" fails with E_INVALIDARG.
      if (name != "MAPI") return SetErrorDescription(E_INVALIDARG, "The only namespace is MAPI.");
      return OutNew<IOlNamespace, NamespaceImpl>(space, state_);
    });
  }
};

}  // namespace outlook_objects
}  // namespace

// The result is what OutlookHost::Application returns, and so what Start hands to each add-in's
// OnConnection.
ComPtr<IUnknown> MakeOutlookApplication(std::shared_ptr<OutlookState> state) {
  ComPtr<IUnknown> unknown;
  ComPtr<IOutlookApplication>(new outlook_objects::ApplicationImpl(std::move(state))).As(unknown);
  return unknown;
}

}  // namespace office_hosts::memory
