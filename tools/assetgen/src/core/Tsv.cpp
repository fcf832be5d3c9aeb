/*
 * Splits a text file into records of tab-separated fields, keeping empty fields and any beyond the
 * required number.
 */
#include "Tsv.h"

#include <fstream>
#include <stdexcept>

namespace assetgen {

std::vector<std::vector<std::string>> readTsv(const std::filesystem::path& path, std::size_t fields) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<std::vector<std::string>> records;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines are counted too, so the number in the error matches the file.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> record;
        std::size_t start = 0;
        while (true) {
            const auto tab = line.find('\t', start);
            // Without a further tab the length is huge and substr stops at the line's end; after a
            // final tab it gives an empty field.
            record.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        if (record.size() < fields) {
            throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": expected " +
                                     std::to_string(fields) + " fields");
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace assetgen
