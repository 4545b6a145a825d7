// A fresh process estimator with a machine model and machining mode for each
// test, the old ones put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "Engine/MachiningTimeEstimator.h"

class EstimatorTest : public ::testing::Test {
protected:
    EstimatorTest() : saved_(Halvorn::Mirel::TimeEstimator()), savedMode_(Halvorn::Mirel::CurrentEngineContext().mode)
    {
        Halvorn::Mirel::TimeEstimator() = Halvorn::Mirel::MachiningTimeEstimator{};
        // A machine model: the estimator has none of its own.
        e.rapidAcceleration = e.normalAcceleration = 680;
        e.rapidFeed = e.normalFeed = 55.0;
        Halvorn::Mirel::CurrentEngineContext().mode = 0;
    }
    ~EstimatorTest() override
    {
        Halvorn::Mirel::TimeEstimator() = saved_;
        Halvorn::Mirel::CurrentEngineContext().mode = savedMode_;
    }

    Halvorn::Mirel::MachiningTimeEstimator& e = Halvorn::Mirel::TimeEstimator();

private:
    Halvorn::Mirel::MachiningTimeEstimator saved_;
    std::int32_t savedMode_;
};
