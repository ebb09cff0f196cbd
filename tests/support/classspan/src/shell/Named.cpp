// Answers with the result of Other::name(), returned by value.
std::string Wide::name() const {
    return Other::name();
}
