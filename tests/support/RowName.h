#pragma once
// Names each instance of a parameterised test after the `name` field of its
// table row, so test names read like the behaviour rather than row numbers.
#include <gtest/gtest.h>

#include <string>

struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};
