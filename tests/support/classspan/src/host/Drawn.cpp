// Defines Wide::draw and a file-local constant initialised from Other::count().
void Wide::draw(int frame) {
    Wide::draw(frame - 1);
}
static const int kept = Other::count();
