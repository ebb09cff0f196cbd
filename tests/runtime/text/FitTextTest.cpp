#include <gtest/gtest.h>

#include <memory>

#include "runtime/text/FitText.h"
#include "runtime/text/TextField.h"

namespace {

using runtime::TextField;

std::shared_ptr<TextField> field(double width, double height, const char* text, double size = 20) {
    auto f = std::make_shared<TextField>();
    f->setWidth(width);
    f->setHeight(height);
    f->setDefaultTextFormat(runtime::TextFormat{.font = "Arial", .size = size});
    f->setText(text);
    return f;
}

// The width the text takes on one line at its own size, the gutter included.
double naturalWidth(const char* text) {
    auto f = field(2000, 40, text);
    return f->textWidth() + 4;
}

double sizeOf(const TextField& f) {
    return f.defaultTextFormat().complete().size.value_or(0);
}

// A label that would be cut is made to fit, smaller or on two lines, and keeps every word.
TEST(FitText, ALabelFitsItsBoxWholeOrSaysItCannot) {
    struct Case {
        const char* what;
        double width;  // a share of the text's own width
        double height;
        const char* text;
        bool fits;
        bool smaller, wrapped;
    };
    const Case cases[] = {
        {"fits as it is", 1.2, 30, "Ăn 3 chi", true, false, false},
        {"a smaller type", 0.9, 30, "Thắng trắng lục phé bôn", true, true, false},
        {"two lines", 0.75, 60, "Thua Sập hầm 9 chi", true, false, true},
        {"too long for any size", 0.1, 14, "Thua Sập hầm 9 chi hết cả làng", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = field(c.width * naturalWidth(c.text), c.height, c.text);
        EXPECT_EQ(runtime::fitText(*f, 12), c.fits);
        EXPECT_EQ(f->text(), c.text);
        EXPECT_EQ(sizeOf(*f) < 20, c.smaller) << sizeOf(*f);
        EXPECT_EQ(f->wordWrap(), c.wrapped);
        EXPECT_GE(sizeOf(*f), 12);
        if (c.fits) {
            EXPECT_LE(f->maxScrollV(), 1);
        }
    }
}

// A field fitted again (a seat's notice, a turn line) starts from its own size and wrapping:
// a short text after a long one shows at full size on one line; a size its owner sets later
// is the one fitted from.
TEST(FitText, AFieldFittedAgainStartsFromItsOwnSize) {
    struct Case {
        const char* what;
        double width;  // a share of the long text's own width
        const char* longText;
    };
    const Case cases[] = {
        {"after a smaller type", 0.9, "Thắng trắng lục phé bôn"},
        {"after two lines", 0.75, "Thua Sập hầm 9 chi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = field(c.width * naturalWidth(c.longText), 60, c.longText);
        ASSERT_TRUE(runtime::fitText(*f, 12));
        ASSERT_TRUE(sizeOf(*f) < 20 || f->wordWrap());
        f->setText("Ăn 3 chi");
        EXPECT_TRUE(runtime::fitText(*f, 12));
        EXPECT_EQ(sizeOf(*f), 20);
        EXPECT_FALSE(f->wordWrap());
        EXPECT_EQ(f->numLines(), 1);

        f->setDefaultTextFormat(runtime::TextFormat{.font = "Arial", .size = 16});
        f->setText("Ăn 3 chi");
        EXPECT_TRUE(runtime::fitText(*f, 12));
        EXPECT_EQ(sizeOf(*f), 16);
    }
}

}  // namespace
