#pragma once

#include <cstdio>
#include <string>

class MgJournalStore;

// matgo-record's reading of the journal: the games as lines or JSON, or a CSV file.
namespace MgHistoryPrinter {

// The newest `last` games (every game when 0), newest first; as a JSON array with `json`.
// Returns the program's exit status; damaged rows are skipped and said once on stderr.
int Print(MgJournalStore& store, int last, bool json, std::FILE* out);
// Every game, oldest first, one CSV line each under a header line.
int Export(MgJournalStore& store, const std::string& file);

}  // namespace MgHistoryPrinter
