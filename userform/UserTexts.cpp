#include "userform/UserTexts.h"

#include "shared/LangText.h"
#include "userform/resource.h"

namespace userform {
namespace {

const char kSection[] = "MWUSER";

struct WindowTextEntry {
  const char* key;
  int id;  // 0: the form's own caption
};

// "BUT3" relabels button 4; the hidden button 3 has no key.
const WindowTextEntry kWindowTexts[] = {
    {"TITLE", 0},
    {"MSG1", IDC_INTRO},
    {"FNAME", IDC_FIRST_NAME_LABEL},
    {"LNAME", IDC_LAST_NAME_LABEL},
    {"EMAIL", IDC_EMAIL_LABEL},
    {"ZIP", IDC_ZIP_LABEL},
    {"COUNTRY", IDC_COUNTRY_LABEL},
    {"GENDER", IDC_SEX_LABEL},
    {"AGE", IDC_AGE_LABEL},
    {"NEWS", IDC_NEWSLETTER},
    {"UPD", IDC_UPDATES},
    {"BUT1", IDOK},
    {"BUT2", IDCANCEL},
    {"BUT3", IDC_PRIVACY},
};

}  // namespace

const MessageText kNotAll = {"NOTALL", "You must complete ALL of the fields"};
const MessageText kMustConnect = {"MUSTCONNECT", "You MUST be connected to the Internet to send this information"};
const MessageText kSendFailed = {
    "ERRTXT",
    "An error occured during the sending this information.  You MUST be connected to the Internet to send this "
    "information.\n\nIf this persists please contact Orrisoft Systems, Inc for help"};
const MessageText kDisableQuestion = {
    "DISMESS",
    "Do you wish to disable the internet integration features?\n\nDoing so will prevent Mantlework asking for "
    "these details.  If you do not wish to send your details, or see this dialog again, then you should disable "
    "these features"};
const MessageText kDisableTitle = {"DISMESSTIT", "Disable Internet Integration Features?"};
// Details whose request would not fit the stored copy are refused with this.
const MessageText kTooLong = {
    "TOOLONG",
    "The information you entered is too long to send.  Please shorten the longer fields and try again."};

std::string FormText(const MessageText& text) { return LangText(kSection, text.key, text.builtIn); }

void ApplyFormWindowTexts(HWND form) {
  for (const auto& entry : kWindowTexts) {
    HWND window = entry.id == 0 ? form : GetDlgItem(form, entry.id);
    if (window) LangWindowText(kSection, entry.key, window);
  }
}

}  // namespace userform
