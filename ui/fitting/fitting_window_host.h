#pragma once

// What a window of the fitting needs from whoever opened it: the session it
// shows, the entries every window's menu has, and the opening of the window
// the guide asks for next. The windows know no more of the flow than this.

#include "guide/fitting_session.h"
#include "ui/form/form.h"

class FittingWindowHost
{
public:
    virtual FittingSession &session() = 0;
    virtual SharedMenuEntries menuEntries() = 0;
    // Returns once a window opened modally has closed.
    virtual void open(NextStep next) = 0;

protected:
    ~FittingWindowHost() = default;
};
