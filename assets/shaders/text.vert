// Glyphs of world text, drawn from their distance fields.
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat4 u_viewProjection;

out vec2 v_uv;
out vec4 v_color;
out vec3 v_worldPosition;

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
