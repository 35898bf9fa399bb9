#include "game/shop/JQ_WebDownData.h"

#include "engine/core/Log.h"
#include "game/shop/JQ_WebDownloadType.h"

std::string JQ_WebDownData::a_strFileName() const
{
    NotBuilt();
    return {};
}

JQ_WebDownloadType JQ_WebDownData::a_eType() const
{
    NotBuilt();
    return JQ_WebDownloadType::banner;
}

std::string JQ_WebDownData::a_strURL() const
{
    NotBuilt();
    return {};
}

int JQ_WebDownData::a_iVersion() const
{
    NotBuilt();
    return 0;
}
