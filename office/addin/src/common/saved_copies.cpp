// The translation copies the spreadsheet, presentation, drawing and
// publication hosts save before translating.
#include "vlmtrd_addin/saved_copies.h"

#include "common/host_calls.h"
#include "office_hosts/excel.h"
#include "office_hosts/powerpoint.h"
#include "office_hosts/publisher.h"
#include "office_hosts/visio.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace pc = platform::component;
using namespace office_hosts;

namespace {

// The copy of a document with the members of a document file (Saved,
// Save, Path, Name); `mark_saved` sets the saved flag before the save-as
// (the spreadsheet's way); `save_as` saves under the path it is given.
template <class Document, class SaveAs>
bool SaveCopy(const ComPtr<Document>& document, std::string_view extension, bool mark_saved,
              SaveAs save_as) {
  // Every host call below reports failure as an AutomationError, so a single catch turns any
  // failed step into the same question to the user.
  try {
    Document& doc = *Present(document.Get());
    VARIANT_BOOL saved = 0;
    Ok(doc.get_Saved(&saved));
    // An unsaved document is saved in place first. If the host still reports unsaved changes
    // afterwards, no copy is made and the user decides instead.
    if (!saved) {
      Ok(doc.Save());
      Ok(doc.get_Saved(&saved));
      if (!saved) return AskTranslateOriginal();
    }
    // The copy goes into the document's own folder, under the document's name with the translation
    // prefix in front.
    const std::string folder = HostText([&](pc::BSTR* t) { return doc.get_Path(t); });
    const std::string name = HostText([&](pc::BSTR* t) { return doc.get_Name(t); });
    const pc::Bstr path = pc::Bstr::FromAnsi(TranslationCopyPath(folder, name, extension));
    // Only the spreadsheet passes true here. Its saved flag is set just before SaveAs is called.
    if (mark_saved) Ok(doc.put_Saved(pc::VARIANT_TRUE));
    Ok(save_as(doc, path.Get()));
    return true;
  } catch (const AutomationError&) {
    return AskTranslateOriginal();
  }
}

// The active document that `member` of the host's application gives; the
// host's failure as AutomationError.
template <class App, class Document>
ComPtr<Document> ActiveDocument(IUnknown* host, HRESULT (App::*member)(Document**)) {
  ComPtr<Document> document;
  // This calls the given getter on the host's application interface, for example
  // get_ActiveWorkbook for the spreadsheet.
  Ok((HostAs<App>(host).Get()->*member)(document.Put()));
  return document;
}

// Any failure while finding the active document counts as a failed copy.
template <class App, class Document, class SaveAs>
bool SaveActiveCopy(IUnknown* host, HRESULT (App::*member)(Document**), std::string_view extension,
                    bool mark_saved, SaveAs save_as) {
  ComPtr<Document> document;
  try {
    // Only the lookup of the active document is guarded here. SaveCopy catches its own failures.
    document = ActiveDocument(host, member);
  } catch (const AutomationError&) {
    return AskTranslateOriginal();
  }
  return SaveCopy(document, extension, mark_saved, save_as);
}

}  // namespace

std::string TranslationCopyPath(std::string_view folder, std::string_view name,
                                std::string_view extension) {
  // For example, folder C:\Docs, name Sales.xls and extension .xls give C:\Docs\<prefix>Sales.xls.
  // EnsureExtension adds nothing because the name already ends in .xls, and a name without it
  // gains .xls.
  return EnsureExtension(JoinPath(folder, State().PrefixTranslationOf + std::string(name)),
                         extension);
}

bool AskTranslateOriginal() {
  platform::ui::MessageBoxService* box = platform::ui::InstalledServices().message_box;
  // With no message box service installed, the answer counts as No.
  if (box == nullptr) return false;
  const SharedState& s = State();
  // Only an explicit Yes returns true.
  return box->Show(s.MsgOverwriteOriginal, s.MsgCopyError, platform::ui::kMbYesNo) ==
         platform::ui::kIdYes;
}

bool SaveExcelCopy(IUnknown* excel) {
  return SaveActiveCopy(excel, &IExcelApplication::get_ActiveWorkbook, ".xls", true,
                        [](IWorkbook& book, pc::BSTR path) {
                          // The two empty strings fill the open and write passwords of the
                          // spreadsheet's SaveAs, so the copy gets no password.
                          const pc::Bstr empty = pc::Bstr::FromAnsi("");
                          return book.SaveAs(path, kXlWorkbookNormal, empty.Get(), empty.Get(),
                                             pc::VARIANT_FALSE, pc::VARIANT_FALSE, kXlNoChange);
                        });
}

bool SavePowerPointCopy(IUnknown* powerpoint) {
  return SaveActiveCopy(powerpoint, &IPowerPointApplication::get_ActivePresentation, ".ppt", false,
                        [](IPptPresentation& presentation, pc::BSTR path) {
                          // The copy is saved in the host's default presentation format.
                          return presentation.SaveAs(path, kPpSaveAsDefault, kMsoMixed);
                        });
}

bool SaveVisioCopy(IUnknown* visio) {
  // The drawing host's SaveAs takes only the path.
  return SaveActiveCopy(
      visio, &IVisioApplication::get_ActiveDocument, ".vsd", false,
      [](IVisDocument& document, pc::BSTR path) { return document.SaveAs(path); });
}

bool SavePublisherCopy(IUnknown* publisher) {
  return SaveActiveCopy(publisher, &IPublisherApplication::get_ActiveDocument, ".pub", false,
                        [](IPubDocument& document, pc::BSTR path) {
                          // The copy is saved as a publication.
                          return document.SaveAs(path, kPbFilePublication, pc::VARIANT_TRUE);
                        });
}

}  // namespace vlmtrd
