/*
 * Builds the custom-UI markup of one host's ribbon from the ribbon tables and the
 * interface-language catalogue, and makes the pictures of the editing group's buttons.
 * BuildRibbonXml joins the head, each group from BuildRibbonGroup and the tail, then replaces
 * placeholders with catalogue strings. BuildRibbonGroup writes one line per control through
 * ControlLine, which takes its texts from LoadRibbonLabel. The host index fixed at construction
 * chooses the groups and control lists in every call.
 */
#include "registration/ribbon_builder.h"

#include <utility>

#include "platform/component/picture.h"
#include "platform/system/files.h"
#include "support/xml_text.h"

namespace lingoport {
namespace {

using platform::component::ComPtr;
using platform::component::IUnknown;
using platform::ui::CatalogueKind;

// The custom-UI namespace of the 2006/01 schema, which every host version
// that shows a ribbon reads.
constexpr std::string_view kHead =
    "<customUI xmlns=\"http://schemas.microsoft.com/office/2006/01/customui\" "
    "onLoad=\"RibbonLoaded\" loadImage=\"GetButtonIcon\" >\r\n"
    "    <ribbon>\r\n"
    "        <tabs>\r\n"
    "            <tab id=\"TabVlmTranslator\" label=\"%LabelTabVelmora%\" "
    "insertBeforeMso=\"TabDeveloper\" visible=\"true\">\r\n";
constexpr std::string_view kTail =
    "            </tab>\r\n"
    "        </tabs>\r\n"
    "    </ribbon>\r\n"
    "</customUI>\r\n";

// Produces ` name="value"`, where the leading blank separates attributes; the value is not escaped
// here, so callers escape catalogue text before passing it.
std::string Attribute(std::string_view name, std::string_view value) {
  std::string out = " ";
  out.append(name).append("=\"").append(value).append("\"");
  return out;
}

}  // namespace

RibbonLabel LoadRibbonLabel(const platform::ui::Catalogue* catalogue,
                            const RibbonControl& control) {
  RibbonLabel result;
  if (!catalogue || control.label_string == 0 ||
      !catalogue->Has(CatalogueKind::kString, control.label_string))
    return result;
  const std::string_view text = catalogue->String(control.label_string);
  // Without a bar, substr(0, npos) takes the whole string as the label: "Mark|Marks the selection"
  // gives label "Mark" and description "Marks the selection", while "Mark" alone gives an empty
  // description.
  const size_t bar = text.find('|');
  result.label = std::string(text.substr(0, bar));
  if (bar != std::string_view::npos) result.description = std::string(text.substr(bar + 1));
  return result;
}

// Host 4 gives index 3 (Access, which adds the views group); 0, 10 or a negative number fall back
// to index 0.
RibbonXmlBuilder::RibbonXmlBuilder(int32_t office_host, platform::ui::CatalogueRef catalogue)
    : host_index_(office_host >= 1 && office_host <= kOfficeHostCount ? office_host - 1 : 0),
      catalogue_(std::move(catalogue)) {}

std::string RibbonXmlBuilder::ControlLine(const RibbonControl& control) const {
  std::string line = "  <";
  line.append(control.kind);
  switch (control.form) {
    // Own buttons always write label and description, so a control with no catalogue string still
    // gets label="" and description="".
    case RibbonControlForm::kOwn: {
      const RibbonLabel label = LoadRibbonLabel(catalogue_.get(), control);
      line += Attribute("id", control.id) + Attribute("size", control.size) +
              Attribute("label", XmlAttributeText(label.label)) +
              Attribute("description", XmlAttributeText(label.description)) +
              Attribute("image", std::to_string(control.image)) +
              Attribute("onAction", control.on_action);
      break;
    }
    case RibbonControlForm::kBuiltIn:
      line += Attribute("idMso", control.id) + Attribute("size", control.size);
      break;
    case RibbonControlForm::kSeparator:
      line += Attribute("id", control.id);
      break;
  }
  line += " />\r\n";
  return line;
}

std::string RibbonXmlBuilder::BuildRibbonGroup(RibbonGroup group) const {
  const RibbonGroupText& texts = RibbonGroupTexts(group);
  const auto controls = RibbonGroupControls(host_index_, group);
  std::string out(texts.opening);
  for (const std::string_view id : controls) {
    // An id missing from the control table is skipped rather than written, so the group's lines
    // stay well-formed.
    if (const RibbonControl* control = FindRibbonControl(id)) out += ControlLine(*control);
  }
  out.append(texts.closing);
  return out;
}

std::string RibbonXmlBuilder::BuildRibbonXml() const {
  std::string xml(kHead);
  for (const RibbonGroup group : RibbonHostGroups(host_index_)) xml += BuildRibbonGroup(group);
  xml.append(kTail);
  // Without a catalogue, placeholders such as %LabelTabVelmora% stay in the returned markup.
  if (!catalogue_) return xml;
  // Placeholders are replaced in table order over the finished text, which covers the tab label in
  // the head and the group labels in the group openings.
  for (const RibbonPlaceholder& p : RibbonPlaceholders()) {
    if (catalogue_->Has(CatalogueKind::kString, p.string_id))
      ReplacePlaceholder(xml, p.placeholder, XmlAttributeText(catalogue_->String(p.string_id)));
  }
  return xml;
}

ComPtr<IUnknown> RibbonXmlBuilder::GetRibbonImagePicture(
    int32_t position, platform::component::ServerModule& module) const {
  const auto controls = RibbonGroupControls(host_index_, RibbonGroup::kEditing);
  // Positions index this host's editing list: on Word, 1 is IDButtonMark (icon 1011), while 0 is
  // SpellingAndGrammar, whose icon 0 makes the check below return null.
  if (!catalogue_ || position < 0 || static_cast<size_t>(position) >= controls.size()) return {};
  const RibbonControl* control = FindRibbonControl(controls[static_cast<size_t>(position)]);
  if (!control || control->icon == 0) return {};
  const auto file = catalogue_->Picture(CatalogueKind::kIcon, control->icon);
  std::string png;
  if (file.empty() || !platform::system::ReadWholeFile(file.string(), png, nullptr,
                                                       platform::component::kMaxPictureBytes))
    return {};
  IUnknown* picture = nullptr;
  if (platform::component::CreatePngPicture(module, png, &picture) != platform::component::S_OK)
    return {};
  // The reference CreatePngPicture gave back is handed to the returned pointer through Attach.
  return ComPtr<IUnknown>::Attach(picture);
}

}  // namespace lingoport
