<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Duration</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuTexts</name>
    <message numerus="yes">
        <source>%1: %n line(s) skipped or changed</source>
        <translation>
            <numerusform>%1: %n line skipped or changed</numerusform>
            <numerusform>%1: %n lines skipped or changed</numerusform>
        </translation>
    </message>
</context>
</TS>
