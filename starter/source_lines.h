#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/failure.h"

namespace mabri::starter {

/// The lines of a source file, without the empty ones and the comments, which begin with ";;".
class SourceLines {
public:
    explicit SourceLines(const Path& file) : file_(file), stream_(file) {
        Require(stream_.is_open(), "cannot be opened");
    }

    /// Moves on to the next line, if there is one.
    bool Next() {
        while (std::getline(stream_, line_)) {
            ++number_;
            if (!line_.empty() && !line_.starts_with(";;")) return true;
        }
        return false;
    }

    const std::string& Line() const { return line_; }
    std::istringstream Words() const { return std::istringstream(line_); }

    /// This line and the following ones, as a picture made of signs.
    std::vector<std::string> Rows(std::size_t width, std::size_t height) {
        std::vector<std::string> rows = {line_};
        while (line_.size() == width && rows.size() < height && Next()) rows.push_back(line_);
        Require(line_.size() == width && rows.size() == height, "a row is missing or misshapen");
        return rows;
    }

    void Require(bool condition, const std::string& complaint) const {
        if (!condition) throw Failure(file_, "line " + std::to_string(number_) + ": " + complaint);
    }

private:
    Path file_;
    std::ifstream stream_;
    std::string line_;
    int number_ = 0;
};

}  // namespace mabri::starter
