// Times the readers and writers of text files on large inputs, one key=value line per row.
#pragma once

void run_text_bench();
