// Building a skin catalogue from the install directory: the one scan that
// both the Skins page (on a worker thread) and the select-skin dialog (at
// once, on the UI thread) use.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "logic/skins/SkinCatalogue.h"

struct CatalogueRequest {
  std::string installDir;
  logic::SkinSortMode mode = logic::SkinSortMode::SortByName;
  logic::DisabledAuthor disabledAuthor = logic::DisabledAuthor::LeadingSpace;
};

// The Disabled entry plus one entry per skin folder: a directory whose name
// does not start with '.', whose F\F.uis names the skin, and whose paths
// fit the platform's limit (longer ones are skipped). Date keys are read
// only when sorting by date. Safe on any thread.
logic::SkinCatalogue BuildCatalogue(const CatalogueRequest& request);

// Runs BuildCatalogue on a new worker thread and hands the result to `done`
// on the UI thread, unless `owner` has expired by then. The worker touches
// no window.
using CatalogueDone = std::function<void(std::shared_ptr<const logic::SkinCatalogue>)>;
void StartCatalogueWorker(CatalogueRequest request, std::weak_ptr<void> owner, CatalogueDone done);

// The platform's upper-case conversion for the program's code page, which
// the catalogue sorts and matches with.
std::string PlatformUpper(std::string_view text);
