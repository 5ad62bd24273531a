# Writes the MD5 digest of INPUT, as lower-case hexadecimal text, to OUTPUT.
cmake_minimum_required(VERSION 3.25)
file(MD5 ${INPUT} digest)
file(WRITE ${OUTPUT} "${digest}\n")
