// Hands out the rows by const reference, without copying them.
const std::vector<int>& Wide::rows() const {
    return rows_;
}
