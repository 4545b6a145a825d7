// The records of a panel file and of its memory form outside the document's
// own loading and saving: one element read, the system description written,
// a memory image of some elements, and the special colours that decide the
// file's form.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Halvorn::PWCore {

class Element;
class Platte;
class TCodeRead;
class TCodeWrite;

// Reads records until an element record was read: file records go to the
// panel's collections, element records to CreateElementFromRecord. An
// unset unit system (-1) becomes 0. Throws TLoadError 10 when no record
// header can be read and for an element placed more than 2^30 micrometres
// (about a kilometre) from the origin on either axis.
std::unique_ptr<Element> ReadElement(Platte& panel, TCodeRead& reader);
// The entry "Sysinfo" of the file's archive with the system description.
// Throws Halvorn::IOError when the entry cannot be started.
void WriteSysinfo(const Platte& panel, TCodeWrite& writer);
// The distinct special colours (bit 27 set, bit 31 clear) the panel's
// outline and elements (group members included) use, ascending.
std::vector<std::uint32_t> CollectSpecialColors(const Platte& panel);
// A scrambled, uncompressed memory image of the elements (none when
// null): count, no block, with files the records of the files in
// use, then the records with the record flag clear when recordFlagClear.
std::vector<std::uint8_t> SaveElementsToMemory(const std::vector<Element*>* elements, Platte& panel,
                                               bool recordFlagClear, bool withFiles);

} // namespace Halvorn::PWCore
