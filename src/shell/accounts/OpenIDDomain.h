#pragma once

#include <string>

namespace shell {

struct OpenIDDomain {
    static constexpr const char* FaceBookDomain = "facebook";
    static constexpr const char* GoogleDomain = "google";
    static constexpr int FaceBookID = 1;
    static constexpr int GoogleID = 2;

    // "facebook" for 1, "google" for any other id.
    static std::string getDomainByID(int id) {
        return id == FaceBookID ? FaceBookDomain : GoogleDomain;
    }
};

}  // namespace shell
