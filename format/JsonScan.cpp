#include "format/JsonScan.h"

#include <vector>

namespace {

// One open container of the text: whether it is an object, and whether a
// key has been seen in it yet (an object's members are its commas plus one
// unless it is empty).
struct TOpenContainer {
    bool IsObject = false;
    bool HasKey = false;
};

}  // namespace

TJsonScan ScanJson(QByteArrayView text, int maxDepth, qsizetype maxContainers) {
    TJsonScan scan;
    std::vector<TOpenContainer> open;
    open.reserve(std::size_t(maxDepth) + 1);
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            if (!open.empty()) open.back().HasKey = true;
        } else if (c == '{' || c == '[') {
            if (int(open.size()) >= maxDepth) return {true, false, 0};
            if (maxContainers-- == 0) return {false, true, 0};
            open.push_back({c == '{', false});
        } else if (c == '}' || c == ']') {
            if (open.empty()) continue;
            if (open.back().IsObject && open.back().HasKey) ++scan.ObjectMembers;
            open.pop_back();
        } else if (c == ',' && !open.empty() && open.back().IsObject) {
            ++scan.ObjectMembers;
        }
    }
    return scan;
}
