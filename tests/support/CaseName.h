#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each case of a value-parameterized test after the `name` member of its parameter.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& c) const {
        return c.param.name;
    }
};
