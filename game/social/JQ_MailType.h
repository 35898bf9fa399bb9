#pragma once

#include <cstdint>

// Kind of a mail. The exchange kinds carry gold between players; they are also what
// the send-gold call names.
enum class JQ_MailType : std::int32_t {
    coupon = 0,
    event_mail = 1,
    archive = 2,
    letter = 3,
    present = 4,
    Exchange_FeeCollect = 100,
    Exchange_FeePayment = 101,
    Exchange_Return_FeeCollect = 102,
    Exchange_Return_FeePayment = 103,
};
