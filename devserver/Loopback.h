#pragma once

#include <boost/asio/ip/tcp.hpp>

#include "engine/core/Result.h"

namespace devserver {

// Opens acceptor on 127.0.0.1:wanted (0 takes a free port) and listens; port gets
// the port it holds.
engine::Status BindLoopback(boost::asio::ip::tcp::acceptor& acceptor, int& port, int wanted);

} // namespace devserver
