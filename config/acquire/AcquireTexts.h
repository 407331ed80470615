// The texts of skin acquisition's windows, in one place.
#pragma once

namespace acquire_texts {

inline const char kConnecting[] = "** Connecting to the server... **";
inline const char kNoInternet[] = "** Unable to connect to the internet **";
inline const char kServerError[] = "** An error occured whilst contacting the server **";
inline const char kNeedDetails[] = "** You need to provide your details first **";
inline const char kWeekPrefix[] = "The skin of the week is ";
inline const char kPopularPrefix[] = "The most popular skin is ";
inline const char kDownloadFailed[] =
    "The download failed.  The servers may be down, or your internet connection may be suffering from a problem";
inline const char kDownloadFailedCaption[] = "Download Failed";

}  // namespace acquire_texts
