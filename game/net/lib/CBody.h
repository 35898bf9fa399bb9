#pragma once

#include <string_view>

namespace W6NetLib {

class CFieldVisitor;

// Base of every packet class and every relayed or nested body. A class lists its wire
// fields once, in `Fields`; the same list writes the body and reads it back.
//
//   class CS_CHAT_REQ : public W6NetLib::CBody {
//       W6_PACKET(CS_CHAT_REQ)   // id, type name and Send (game/net/packets/W6Packet.h)
//   public:
//       GROUP_TYPE eType = GROUP_TYPE::GAME_ROOM;
//       std::string strMSG;
//       std::vector<Shared<CC_SKILL>> lstSkills;   // a list of nested bodies
//       void Fields(W6NetLib::CFieldVisitor& v) override { v(eType, strMSG, lstSkills); }
//   };
//
// A body derived from another body lists the base's fields first:
//
//   void CC_TRIGGER::Fields(W6NetLib::CFieldVisitor& v) { CC_OBJACTION::Fields(v); v(m_vCounts); }
//
// Field types and their encoding are those of CFieldVisitor.h. Fields that are not
// listed are not part of the body.
class CBody {
public:
    CBody() = default;
    CBody(const CBody&) = default;
    CBody& operator=(const CBody&) = default;
    virtual ~CBody() = default;

    // The class's own name: the element name of a list of this class, and the key of
    // its packet or sub id.
    virtual std::string_view TypeName() const = 0;
    virtual void Fields(CFieldVisitor& v) = 0;
};

} // namespace W6NetLib
