// The texts of skin acquisition (installing from disk and from the web,
// removing) and the one setting of its own, in one table.
#pragma once

namespace acquire_texts {

// Installing from the web.
inline const char kConnecting[] = "** Connecting to the server... **";
inline const char kNoInternet[] = "** Unable to connect to the internet **";
inline const char kServerError[] = "** An error occured whilst contacting the server **";
inline const char kNeedDetails[] = "** You need to provide your details first **";
inline const char kWeekPrefix[] = "The skin of the week is ";
inline const char kPopularPrefix[] = "The most popular skin is ";
inline const char kDownloadFailed[] =
    "The download failed.  The servers may be down, or your internet connection may be suffering from a problem";
inline const char kDownloadFailedCaption[] = "Download Failed";

// The archive picker.
inline const char kPickerTitle[] = "Install skin from disk";
inline const char kPickerFilter[] = "Mantlework Skin Archives (*.MWA,*.ZIP)|*.MWA;*.ZIP||";
inline const char kPickerInitialName[] = "*.MWA;*.ZIP";

inline const char kMissingSkinData[] =
    "There appears to be no .uis file in this skin.  Are you sure it is a Mantlework skin?";
inline const char kMissingSkinDataCaption[] = "Missing skin data";

// A refused archive: the archive's path, the reason, and the member when
// one is to blame.
inline const char kRefusedCaption[] = "Skin not installed";
inline const char kRefusedIntro[] = "The skin archive could not be installed:";
inline const char kRefusedMember[] = "File in the archive: ";
inline const char kRefusedNoName[] = "The archive's file name leaves no name for the skin's folder.";
inline const char kRefusedBadName[] = "The archive's file name cannot name a skin folder.";
inline const char kRefusedNoInstallFolder[] = "The product's install folder is not set or does not exist.";
inline const char kRefusedUnreadable[] = "The archive could not be read.";
inline const char kRefusedWrite[] = "The skin's files could not be written into the install folder.";
inline const char kRefusedPlace[] = "The skin's folder could not be put in place.";

// Removal.
inline const char kSelectFirst[] = "You must select a personality to delete.";
inline const char kSelectNotDisabled[] =
    "You must select a personality to delete.  You cannot delete the disabled personality";
inline const char kSelectCaption[] = "Select a personality to delete first!";
inline const char kLangSection[] = "ConfigDialog";
inline const char kDeleteQuestionKey[] = "DelMess";
inline const char kDeleteQuestion[] = "Are you sure you want to remove the files for this skin?";

}  // namespace acquire_texts

// The folder of the last archive picked lives beside the skin library's
// settings (skin_settings::kFile, skin_settings::kSection).
namespace install_settings {

inline const char kLastFolder[] = "LastLoc";
inline const char kLastFolderDefault[] = "A:\\";

}  // namespace install_settings
