#pragma once

namespace tilva {

class PackagedFiles;

/// Reads every table that the game reads, each in full, and checks the cells of its typed columns: a number,
/// a list of numbers, or a key of another table, of the texts or of a rig. Throws with the file and line of
/// the first fault, and for a table whose file is missing.
void CheckPackagedTables(const PackagedFiles& files);

}  // namespace tilva
