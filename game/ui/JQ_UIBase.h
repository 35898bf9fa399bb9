#pragma once

class JQ_UIBase {
public:
    static bool a_bCanUseNET();
};
