#include "digest/digest.h"

const char* CRIPEMD160Digest::GetName()
{
    return "RIPEMD-160";
}

const char* CRIPEMD160Digest::GetDescription()
{
    return "A digest algorithm developed in Europe by Hans Dobbertin, Antoon Bosselaers and Bart Preneel.  "
           "Has similarities with MD5 and SHA-1";
}

void CRIPEMD160Digest::Transform()
{
    Rmd160Compression::Compress(m_state, m_block);
}

void CRIPEMD160Digest::TransformBlocks(const std::uint8_t* data, std::size_t count)
{
    Rmd160Compression::CompressBlocks(m_state, data, count);
}
